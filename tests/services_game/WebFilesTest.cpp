/*
 * Checks which file a web request leads to, using a small build folder that is made on disk for
 * each test and removed afterwards. Most tests hand a request straight to WebFiles and inspect the
 * status, headers and chosen file, with no socket involved. Targets that leave the folder, through
 * dots, escapes or links, have to end in 404. One test starts a real server to show the page, the
 * files and the time coming from the same port.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/net/HttpText.h"
#include "engine/net/TimeServer.h"
#include "engine/net/WebFiles.h"
#include "support/TestNames.h"

namespace {

namespace fs = std::filesystem;

// A small web build: a page, a module with its precompressed twin, data in a
// subfolder, a hidden file, and, beside the build, a secret that links inside it
// point to.
class WebBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of one
        // another's folder. A parameterised test has a slash in its name, so its folder lies one
        // level deeper.
        top_ = fs::temp_directory_path() / ("brawler-web-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // What an aborted run left under the same name has to go first: create_symlink throws if
        // the link already exists.
        fs::remove_all(top_);
        root_ = top_ / "build-web";
        fs::create_directories(root_ / "assets");
        Write(root_ / "index.html", "<!doctype html>page");
        Write(root_ / "brawler.wasm", "wasm-bytes");
        // The twin is not real gzip data. Its text merely differs from the plain file's, so a test
        // can tell which of the two was sent.
        Write(root_ / "brawler.wasm.gz", "gzip-bytes");
        Write(root_ / "assets" / "index.html", "assets page");
        Write(root_ / "assets" / "levels.json", "{}");
        Write(root_ / ".hidden", "hidden");
        Write(top_ / "secret.txt", "secret");
        fs::create_symlink(top_ / "secret.txt", root_ / "leak.txt");
        // This link leads to the folder above the build, so /up/secret.txt has no dots in it and
        // still ends outside.
        fs::create_directory_symlink(top_, root_ / "up");
    }
    void TearDown() override { fs::remove_all(top_); }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next step uses the file.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    engine::HttpAnswer Get(const std::string& target, const std::string& acceptEncoding = "") const {
        engine::HttpRequest request;
        request.method = "GET";
        request.target = target;
        request.acceptEncoding = acceptEncoding;
        return engine::WebFiles(root_).Answer(request);
    }
    static bool Has(const engine::HttpAnswer& a, const std::string& line) {
        // The line end is part of the search, so a value that is merely a prefix does not count:
        // "Content-Type: text/html" is not found where "; charset=utf-8" follows.
        return a.headers.find(line + "\r\n") != std::string::npos;
    }

    fs::path top_;
    fs::path root_;
};

struct ServedCase {
    const char* name;
    const char* target;
    const char* acceptEncoding;
    int status;
    const char* file;         // relative to the build, for a 200
    const char* contentType;  // for a 200
    bool gzip;
};

void PrintTo(const ServedCase& c, std::ostream* out) { *out << c.target << " [" << c.acceptEncoding << "]"; }

class WebFilesServed : public WebBuild, public ::testing::WithParamInterface<ServedCase> {};

TEST_P(WebFilesServed, GivesTheRightFileTypeAndEncodingOrNothing) {
    const ServedCase& c = GetParam();
    const engine::HttpAnswer answer = Get(c.target, c.acceptEncoding);
    ASSERT_EQ(answer.status, c.status) << answer.headers;
    if (c.status != 200) {
        EXPECT_TRUE(answer.file.empty());
        return;
    }
    // The expected path is made canonical because the temporary folder may itself be reached
    // through a link.
    EXPECT_EQ(answer.file, fs::canonical(root_ / c.file));
    EXPECT_TRUE(Has(answer, std::string("Content-Type: ") + c.contentType)) << answer.headers;
    // Comparing with the flag checks both ways: the header has to be there for the twin and absent
    // for the plain file.
    EXPECT_EQ(Has(answer, "Content-Encoding: gzip"), c.gzip) << answer.headers;
    EXPECT_TRUE(Has(answer, "Cache-Control: no-cache")) << answer.headers;
}

// A weight of q=0 refuses gzip, while q=0.5 still allows it even though br ranks higher. In the
// escapes, %2e is a dot, %2f a slash, %5c a backslash and %00 a zero byte; %zz is not hexadecimal.
// /brawler%2ewasm is served and /%2e%2e/secret.txt is not, so an escaped dot is fine in a name but
// not as a way up.
INSTANTIATE_TEST_SUITE_P(
    Paths, WebFilesServed,
    ::testing::Values(
        ServedCase{"RootIsThePage", "/", "", 200, "index.html", "text/html; charset=utf-8", false},
        ServedCase{"QueryIsIgnored", "/?seed=7&level=1", "", 200, "index.html", "text/html; charset=utf-8", false},
        ServedCase{"FolderServesItsIndex", "/assets", "", 200, "assets/index.html", "text/html; charset=utf-8", false},
        ServedCase{"Json", "/assets/levels.json", "", 200, "assets/levels.json", "application/json", false},
        ServedCase{"WasmPlain", "/brawler.wasm", "", 200, "brawler.wasm", "application/wasm", false},
        ServedCase{"WasmGzip", "/brawler.wasm", "gzip, deflate, br", 200, "brawler.wasm.gz", "application/wasm", true},
        ServedCase{"WasmGzipWeighted", "/brawler.wasm", "br;q=1.0, gzip;q=0.5", 200, "brawler.wasm.gz",
                   "application/wasm", true},
        ServedCase{"WasmGzipRefused", "/brawler.wasm", "gzip;q=0, identity", 200, "brawler.wasm", "application/wasm",
                   false},
        ServedCase{"EncodedName", "/brawler%2ewasm", "", 200, "brawler.wasm", "application/wasm", false},
        ServedCase{"Unknown", "/nothing.js", "", 404, "", "", false},
        ServedCase{"DotDot", "/../secret.txt", "", 404, "", "", false},
        ServedCase{"DotDotInside", "/assets/../../secret.txt", "", 404, "", "", false},
        ServedCase{"EncodedDotDot", "/%2e%2e/secret.txt", "", 404, "", "", false},
        ServedCase{"EncodedSlashDotDot", "/assets%2f..%2f..%2fsecret.txt", "", 404, "", "", false},
        ServedCase{"Backslash", "/..%5csecret.txt", "", 404, "", "", false},
        ServedCase{"Nul", "/index.html%00.png", "", 404, "", "", false},
        ServedCase{"BadEscape", "/index%zz.html", "", 404, "", "", false},
        ServedCase{"AbsoluteFolder", "//etc/passwd", "", 404, "", "", false},
        ServedCase{"NotAPath", "http://host/index.html", "", 404, "", "", false},
        ServedCase{"Hidden", "/.hidden", "", 404, "", "", false},
        ServedCase{"LinkOut", "/leak.txt", "", 404, "", "", false},
        ServedCase{"FolderLinkOut", "/up/secret.txt", "", 404, "", "", false}),
    testing_support::CaseName<ServedCase>);

TEST_F(WebBuild, AnUnchangedFileIsNotSentAgain) {
    const engine::HttpAnswer first = Get("/brawler.wasm", "gzip");
    const std::size_t at = first.headers.find("ETag: ");
    ASSERT_NE(at, std::string::npos);
    // "ETag: " has six characters, so the value starts at at + 6 and its length is the line end
    // minus at minus 6. With the header at 10 and the line end at 30, that takes 14 characters
    // from 16 on.
    const std::string etag = first.headers.substr(at + 6, first.headers.find("\r\n", at) - at - 6);
    engine::HttpRequest again;
    again.method = "GET";
    again.target = "/brawler.wasm";
    again.acceptEncoding = "gzip";
    again.ifNoneMatch = etag;
    EXPECT_EQ(engine::WebFiles(root_).Answer(again).status, 304);
    // Without gzip the same target leads to brawler.wasm, so the twin's tag must not match and the
    // file is sent in full.
    again.acceptEncoding = "";
    EXPECT_EQ(engine::WebFiles(root_).Answer(again).status, 200) << "the plain file is another variant";
}

TEST_F(WebBuild, OneServerGivesThePageTheFilesAndTheTime) {
    engine::TimeServer server([] { return std::string("2026-12-25/10:00:00"); });
    ASSERT_TRUE(server.ServeWeb(root_));
    ASSERT_TRUE(server.Start("127.0.0.1", 0));
    httplib::Client client("127.0.0.1", server.Port());
    client.set_decompress(false); // the bytes as served
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->body, "<!doctype html>page");
    const auto time = client.Get("/time");
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_EQ(time->body, "2026-12-25/10:00:00");
    const auto module = client.Get("/brawler.wasm", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(module) << httplib::to_string(module.error());
    EXPECT_EQ(module->body, "gzip-bytes");
    EXPECT_EQ(module->get_header_value("Content-Type"), "application/wasm");
    EXPECT_EQ(module->get_header_value("Content-Encoding"), "gzip");
    // One address has two possible bodies, so a cache has to be told that the choice depends on
    // Accept-Encoding.
    EXPECT_EQ(module->get_header_value("Vary"), "Accept-Encoding");
    const auto missing = client.Get("/missing.data");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST(WebFiles, AFolderThatDoesNotExistIsRefused) {
    engine::TimeServer server;
    EXPECT_FALSE(server.ServeWeb("/nonexistent/brawler-web"));
}

} // namespace
