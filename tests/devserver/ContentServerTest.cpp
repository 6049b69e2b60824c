/*
 * Starts the local server and fetches from it over HTTP as a client would, then checks the startup
 * record, the sponsor list, the JSON catalogues and plain files. The parameterised tests run once
 * over http and once over https, where the fixture supplies a data folder and the path of the CA
 * certificate to trust. Encrypted answers are decrypted and split here, and addresses found in
 * answers are fetched in turn, so that what the server announces is compared with what it serves.
 * The folder test builds its own small content tree to probe which paths are answered.
 */
#include "devserver/ContentServer.h"
#include "devserver/ItemPrices.h"
#include "platform/HttpClient.h"
#include "tests/devserver/TestServer.h"
#include "tests/support/PostQueue.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>

namespace morvik::devserver::test {
namespace {

using morvik::test::PostQueue;
using morvik::test::TempDir;
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using ::testing::ElementsAre;

// Makes the callback-based client look synchronous: the answer arrives as a task in the queue, and
// RunUntil runs tasks until the response is set or time is up. After a timeout the caller gets a
// made-up response carrying a reason, so its own checks fail with a message. The client is
// declared after the queue it posts to and is therefore destroyed first.
HttpResponse Fetch(const std::string& url, const std::string& caFile = {}) {
    PostQueue posts;
    HttpClient client(posts.Poster(), caFile);
    std::optional<HttpResponse> response;
    HttpRequest request;
    request.url = url;
    client.Get(request, {}, [&](HttpResponse r) { response = std::move(r); });
    EXPECT_TRUE(posts.RunUntil([&] { return response.has_value(); })) << url;
    return response.value_or(HttpResponse{0, {}, "no answer in time", 0});
}

// A file that cannot be opened reads as empty text, so a comparison with it needs its own check
// that something was there.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the shop sells and every account wears (its number 0 of each kind) has a picture in the served
// catalogue; D (death) items have no picture.
TEST(ServedItems, EveryPricedHouseAvatarSkinAndTombIsInTheCatalogue) {
    const auto items =
        nlohmann::json::parse(ReadFile(DevServerOptions::DefaultContentDir() / "morvik/Items/Items3.json"));
    std::set<std::string> served;
    for (const auto& item : items)
        served.insert(item.at("ItemID").get<std::string>());
    for (const ItemPrice& price : ItemPrices::All())
        if (price.id.front() != 'D') {
            EXPECT_TRUE(served.contains(std::string(price.id))) << price.id;
        }
}

// The parameter is true for https. The data folder is a fixture member, so it outlives the server
// that each test holds as a local.
class ContentServerTest : public ::testing::TestWithParam<bool> {
protected:
    // Quiet options, with tls as the parameter says and the data folder the certificate goes to.
    DevServerOptions Options() const {
        auto options = QuietOptions();
        options.tls = GetParam();
        options.dataDir = data.path();
        return options;
    }
    // This only builds a path; the certificate has to exist by the time Fetch uses it, which is
    // why the tests fetch after StartServer. An empty path goes with plain http.
    std::string CaFile() const { return GetParam() ? (data / "ca.pem").string() : ""; }

    TempDir data;
};

TEST_P(ContentServerTest, StartupRecordDecryptsIntoNineFieldsThatPointAtTheMenuServer) {
    const bool tls = GetParam();
    auto options = Options();
    options.socketPassword = "socket-pw";
    auto server = StartServer(options);
    ASSERT_TRUE(server);
    const std::string caFile = CaFile();
    // The host changes along with the scheme: localhost for wss, the numeric loopback address for
    // ws.
    const std::string menu = tls ? "wss://localhost:" + std::to_string(server->MenuPort())
                                 : "ws://127.0.0.1:" + std::to_string(server->MenuPort());
    EXPECT_EQ(server->MenuUrl(), menu);

    for (const char* path :
         {"/morvik/LoadingInfo/LoadingInfo0-15-0CafeBazaar.php",
          "/morvik/LoadingInfo/LoadingInfo0-15-0Myket.php", "/morvik/LoadingInfo/LoadingInfoTest2.php"}) {
        SCOPED_TRACE(path);
        const HttpResponse response = Fetch(server->BaseUrl() + path + "?v=1", caFile);
        ASSERT_TRUE(response.ok()) << response.error;
        EXPECT_EQ(response.status, 200);
        // Decrypting with the key of the socket password must fail, which shows that the two
        // passwords are not mixed up: the record is encrypted under the startup password and
        // merely carries the socket password as its last field.
        EXPECT_THROW(net::Envelope::DecryptString(response.body, net::Envelope::DeriveKey("socket-pw"),
                                                  net::Envelope::ZeroIv()),
                     net::DecodeError);
        const std::string plain = net::Envelope::DecryptString(
            response.body, net::Envelope::DeriveKey("vyrqetnuh"), net::Envelope::ZeroIv());
        const auto fields = net::Split(plain, ContentServer::kRecordSeparator);
        ASSERT_EQ(fields.size(), 9u);
        EXPECT_EQ(fields[0], menu);
        EXPECT_EQ(fields[1], "0.0.1");
        EXPECT_EQ(fields[2], "0.1.0");
        EXPECT_EQ(fields[3], "1");
        EXPECT_EQ(fields[4], "null");
        EXPECT_EQ(fields[5], "0");
        EXPECT_EQ(fields[6], "0");
        EXPECT_EQ(fields[8], "socket-pw");
    }
}

TEST_P(ContentServerTest, SponsorListNamesTheRoleGuideThatIsServed) {
    auto options = Options();
    // A password other than the default shows that the list is encrypted with the configured one.
    options.startupPassword = "another";
    options.contentDir = DevServerOptions::DefaultContentDir();
    auto server = StartServer(options);
    ASSERT_TRUE(server);
    const std::string caFile = CaFile();

    const HttpResponse list = Fetch(server->BaseUrl() + "/morvik/SponserFiles/SponsersList.php", caFile);
    ASSERT_TRUE(list.ok()) << list.error;
    const std::string plain =
        net::Envelope::DecryptString(list.body, net::Envelope::DeriveKey("another"), net::Envelope::ZeroIv());
    // Records are parted by ## and the fields within a record by **; a single record has no ## at
    // all.
    const auto records = net::Split(plain, "##");
    ASSERT_EQ(records.size(), 1u);
    const auto fields = net::Split(records[0], "**");
    ASSERT_THAT(fields, ElementsAre("-2", "RoleGuide.txt", server->BaseUrl() + "/RoleGuide.txt", "0"));

    const HttpResponse guide = Fetch(fields[2], caFile);
    ASSERT_TRUE(guide.ok()) << guide.error;
    EXPECT_EQ(guide.body, ReadFile(DevServerOptions::DefaultContentDir() / "RoleGuide.txt"));
    // Two empty texts would pass the comparison above, so the guide must also have content.
    EXPECT_FALSE(guide.body.empty());
}

// Every address with its file size in a catalogue: "URL" with "FileSize", "MedalURL" with "MedalFileSize",
// at any depth; a size is text in most catalogues and a number in the bundles'.
void CollectFiles(const nlohmann::json& node, std::vector<std::pair<std::string, std::string>>& files) {
    if (node.is_array())
        for (const auto& child : node)
            CollectFiles(child, files);
    if (!node.is_object())
        return;
    // An empty address names no file and is skipped. A numeric size is dumped to its digits,
    // because asking value() for text would throw on a number; a missing size becomes empty text,
    // which can match no real file size later.
    for (const auto& [url, size] : {std::pair{"URL", "FileSize"}, std::pair{"MedalURL", "MedalFileSize"}})
        if (node.contains(url) && !node[url].get<std::string>().empty())
            files.emplace_back(node[url].get<std::string>(), node.contains(size) && node[size].is_number()
                                                                 ? node[size].dump()
                                                                 : node.value(size, ""));
    for (const auto& child : node)
        CollectFiles(child, files);
}

TEST_P(ContentServerTest, CataloguesNameThisServerAndEveryFileTheyNameIsServedAtItsSize) {
    auto options = Options();
    options.contentDir = DevServerOptions::DefaultContentDir();
    options.artDir = DevServerOptions::DefaultArtDir();
    auto server = StartServer(options);
    ASSERT_TRUE(server);
    const std::string caFile = CaFile();

    struct Case {
        std::string path;
        size_t files;
    };
    // The counts are exact, so adding or removing a file in a catalogue means changing its number
    // here. They also keep the loop below from passing because it found nothing to fetch.
    const Case cases[] = {
        {"/morvik/Roles/Roles3.json", 26},
        {"/morvik/Items/Items3.json", 17},
        {"/morvik/Events/Events.json", 1},
        {"/morvik/Bundles/Bundles3.json", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse catalogue = Fetch(server->BaseUrl() + c.path, caFile);
        ASSERT_TRUE(catalogue.ok()) << catalogue.error;
        EXPECT_EQ(catalogue.body.find("127.0.0.1:8080"), std::string::npos)
            << "the written address is replaced";
        std::vector<std::pair<std::string, std::string>> files;
        CollectFiles(nlohmann::json::parse(catalogue.body), files);
        EXPECT_EQ(files.size(), c.files);
        for (const auto& [url, size] : files) {
            SCOPED_TRACE(url);
            // rfind with position 0 can match only at the start, so this is a prefix test. It is
            // an ASSERT so that an address elsewhere is not fetched.
            ASSERT_EQ(url.rfind(server->BaseUrl() + "/", 0), 0u) << "every address names this server";
            const HttpResponse file = Fetch(url, caFile);
            ASSERT_TRUE(file.ok()) << file.error;
            EXPECT_EQ(std::to_string(file.body.size()), size);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HttpAndHttps, ContentServerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "https" : "http"; });

TEST(ContentFolderTest, FilesAreServedAndPathsNeverLeaveTheFolder) {
    TempDir root;
    root.Write("content/morvik/Items/Items3.json", "[]");
    root.Write("content/a b.txt", "spaced");
    root.Write("secret.txt", "outside");
    // The link gives a way to the folder above without any ".." in the path: content/up/secret.txt
    // resolves to the secret.txt beside content. Looking at the text of the path alone would not
    // catch it.
    std::filesystem::create_directory_symlink(root.path(), root / "content/up");
    auto options = QuietOptions();
    options.contentDir = root / "content";
    auto server = StartServer(options);
    ASSERT_TRUE(server);

    struct Case {
        std::string path;
        long status;
        std::string body;
    };
    // The rows pair each way of writing a path with its answer: a query is ignored, %20 is decoded
    // to a space and %2e%2e to two dots, and %00 would put a null character inside the name.
    const Case cases[] = {
        {"/morvik/Items/Items3.json", 200, "[]"},
        {"/morvik/Items/Items3.json?x=1", 200, "[]"},
        {"/a%20b.txt", 200, "spaced"},
        {"/morvik/Items/Missing.json", 404, ""},
        {"/../secret.txt", 404, ""},
        {"/%2e%2e/secret.txt", 404, ""},
        {"/morvik/../../secret.txt", 404, ""},
        {"/up/secret.txt", 404, ""}, // a link inside that leads out
        {"/morvik", 404, ""},        // a folder is not a file
        {"/a%00b.txt", 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = Fetch(server->BaseUrl() + c.path);
        EXPECT_EQ(response.status, c.status);
        // The empty bodies in the 404 rows are not compared; there it only matters that the
        // outside file's text does not come back.
        if (c.status == 200)
            EXPECT_EQ(response.body, c.body);
        else
            EXPECT_NE(response.body, "outside");
    }
}

} // namespace
} // namespace morvik::devserver::test
