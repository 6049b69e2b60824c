#pragma once
// Role: one entry of the role catalogue as served. Every value is a JSON string except Team, a JSON
// number. Only Team is required: an entry without one cannot be placed; a missing text reads as empty.

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace morvik::game {

struct Role {
    std::string FileName;      // the role picture's file name with its extension, or "null"
    std::string FileSize;      // its size in bytes, decimal
    std::string MedalFileName; // the medal picture's file name, or "null"
    std::string MedalFileSize;
    std::string ID; // the role id the game server uses, decimal
    int Team = -1;  // RoleTeam
    std::string Name;
    std::string Desc; // for the rules entry, the rules text
    std::string URL;
    std::string MedalURL;
    std::string isShown; // "0": left out; "1": listed in the role guides; else found but not listed
    std::string Cat;
    std::string SubCat;
    std::string Unique;
    std::string SheriffDetection;
    std::string InvestigatorDetection;
    std::string AttackPower;
    std::string DefencePower;

    static constexpr std::string_view kNoFile = "null";

    Result<int> Id() const;
    // Sizes of the picture and medal files.
    Result<int64_t> PictureSize() const;
    Result<int64_t> MedalSize() const;
};

void from_json(const nlohmann::json& json, Role& role);

} // namespace morvik::game
