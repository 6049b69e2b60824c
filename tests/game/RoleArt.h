#pragma once
// RoleArt: the role catalogue of our own making that the local content server publishes (Persian names
// and texts for the three teams and a rules entry) with the pictures and medals it names, and the
// default team pictures shipped in resources/, all drawn in code so that they are ours and can be made
// again. Also draws role pictures and medals of any look for tests.
//
// To make the files again (after changing a drawing or a text), run the test RoleResources.* with
// MORVIK_WRITE_RESOURCES=1 in the environment: it writes the pictures, "Roles3.json" and
// "RolesTest.json" into devserver/content/morvik/Roles/ and the team pictures into resources/Sprites/
// instead of comparing them.

#include "platform/ImageCodec.h"
#include "tests/support/PixelArt.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::test {

enum class RoleEmblem { None, Cross, Lens, Star, Shield, Bars, Hat, Knife, Eye, Bells, Leaf };

struct ContentRole {
    int id;
    int team;
    std::string_view name;
    std::string_view desc;
    std::string_view cat;
    std::string_view subCat;
    std::string_view unique;
    std::string_view sheriffDetection;
    std::string_view investigatorDetection;
    std::string_view attackPower;
    std::string_view defencePower;
    RoleEmblem emblem;
};

struct RolePicture {
    std::filesystem::path file; // below the root it is shipped in
    platform::DecodedImage image;
};

class RoleArt {
public:
    // The content server's base in the catalogue's addresses: the client's embedded default.
    static constexpr std::string_view kContentBase = "http://127.0.0.1:8080";
    // Where the content server finds the catalogue and its files, below its content folder.
    static constexpr std::string_view kContentPath = "morvik/Roles";
    static constexpr std::string_view kCatalogueNames[] = {"Roles3.json", "RolesTest.json"};

    // The roles of the published catalogue, in catalogue order (the rules entry is not among them).
    static const std::vector<ContentRole>& Roles();
    static std::string_view RulesText();
    static std::string PictureName(int id);
    static std::string MedalName(int id);

    // The published pictures and medals, below kContentPath.
    static std::vector<RolePicture> ContentPictures();
    // The team pictures, below resources/.
    static std::vector<RolePicture> DefaultPictures();
    // The published catalogue, given the size in bytes of each file it names (by file name).
    static std::string CatalogueJson(const std::map<std::string, size_t>& fileSizes);

    // A role picture and a medal in a team's colours, the number drawn on them.
    static PixelArt Picture(int team, int number, RoleEmblem emblem = RoleEmblem::None);
    static PixelArt Medal(int team, int number);
    static PixelArt TeamPicture(int team);
};

} // namespace morvik::test
