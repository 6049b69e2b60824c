#pragma once
// CDownloadHandler: the sponsor media and the role-guide text, kept at the top of the data folder.
// Process-wide: the first handler becomes `DownloadHandler` and survives scene changes, so that its
// sponsor routine, started in the loading scene, can wait for the menu link; a second one removes its own
// object.
//
// Sponsor media are fetched once per process, side by side, once the menu link has set `b_startDL`; a
// file already present makes no request, and a failed download writes nothing (the next start lists it
// again). The role guide is read from its file when the loading road found it, else downloaded with the
// built-in text in place meanwhile. Every server-named file must be a plain file name. Main thread only.

#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvik::startup {

// The sponsor list's media records, field by field.
struct SponsorMediaLists {
    std::vector<int> id;
    std::vector<std::string> name;
    std::vector<std::string> url;
    std::vector<int> time;
};

class CDownloadHandler final : public engine::Component {
public:
    static inline CDownloadHandler* DownloadHandler = nullptr;
    // Set by the menu link when it starts; sponsor media downloads wait for it.
    static inline bool b_startDL = false;

    // Bodies larger than these are refused.
    static constexpr uint64_t kMaxMediaBytes = uint64_t{256} * 1024 * 1024;
    static constexpr uint64_t kMaxRoleGuideBytes = uint64_t{4} * 1024 * 1024;

    // The role-guide file and address of the first role-guide request, kept for DeleteRoleGuide.
    std::string _fileName;
    std::string _url;

    // Started by the loading road without waiting; checks b_startDL once a frame, then GetSponsers.
    engine::Routine IEGetSponsers(SponsorMediaLists lists);
    // Starts a download for each listed file that is not there yet; waits for none of them.
    void GetSponsers(const SponsorMediaLists& lists);
    // Awaited by the loading road.
    engine::Routine GetRoleGuide(bool alreadyhas, std::string filename, std::string url);
    // For a reader that cannot use the cached text: deletes the file and fetches the guide again.
    void DeleteRoleGuide();

    // Sponsor downloads started and not yet ended.
    size_t downloadsRunning() const { return m_downloadsRunning; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Download(std::string url, std::string file_name);

    size_t m_downloadsRunning = 0;
};

} // namespace morvik::startup
