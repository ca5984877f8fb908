#pragma once
#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/ScratchFolder.h"

namespace app_test {

// The program itself, in this process: a short headless run with a store of its own.
class HeadlessRun : public ::testing::Test {
protected:
    // A run stops on Ctrl-C by its own handler; the test program stops the usual way again.
    void TearDown() override {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"brawler", "--headless", "--store", StorePath()});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return brawler::RunApplication(int(args.size()), argv.data());
    }
    nlohmann::json Report() const { return nlohmann::json::parse(folder_.Read("report.json")); }
    std::string StorePath() const { return folder_.File("store.db"); }
    std::string ReportPath() const { return folder_.File("report.json"); }
    const ScratchFolder& Folder() const { return folder_; }

private:
    ScratchFolder folder_{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

} // namespace app_test
