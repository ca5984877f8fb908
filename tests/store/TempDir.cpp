/*
 * Creates and removes the folders tests work in, and moves whole files as raw bytes.
 */
#include "store/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <system_error>

namespace store_test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter separates objects within
    // one.
    const std::string name = "brawler-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    path_ = fs::temp_directory_path() / name;
    std::error_code ec;
    // Clears leftovers of an earlier process that had the same id.
    fs::remove_all(path_, ec);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace store_test
