/*
 * The fixture routes the log into two lists for as long as it lives, so a test can count and read
 * what a store reported, and puts the earlier sink back before those lists are destroyed.
 */
#pragma once
// A fresh data folder per test, and the log lines written meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TempDirectory.h"
#include "engine/services/store/SqliteDeviceStore.h"

namespace engine::testing {

class StoreFolderTest : public ::testing::Test {
 protected:
  StoreFolderTest() {
    // Set in the constructor body, once the lists the lambda writes to are constructed; only Error
    // lines count as errors.
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      (level == LogLevel::Error ? errors_ : notes_).emplace_back(line);
    });
  }
  ~StoreFolderTest() override { Log::SetSink(previousSink_); }

  std::filesystem::path StorePath() const { return folder_ / SqliteDeviceStore::kFileName; }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  TempDirectory temp_{"device-store"};
  // Refers to the path held by temp_, so it must stay declared after it.
  const std::filesystem::path& folder_ = temp_.path();
  std::vector<std::string> errors_;
  std::vector<std::string> notes_;  // info and warnings

 private:
  LogSink previousSink_;
};

}  // namespace engine::testing
