#include "engine/services/standins/StableId.h"

#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kIdLength = 32;

bool IsIdText(const std::string& text) {
  return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewId() {
  std::random_device device;
  std::string id;
  for (std::size_t i = 0; i < kIdLength; ++i) id += "0123456789abcdef"[device() % 16];
  return id;
}

}  // namespace

std::string StableId(const std::filesystem::path& dataDirectory, const std::string& name) {
  const std::filesystem::path file = dataDirectory / (name + ".id");
  std::string id;
  if (std::ifstream in(file); in >> id && IsIdText(id)) return id;
  id = NewId();
  std::error_code ignored;
  std::filesystem::create_directories(dataDirectory, ignored);
  std::ofstream out(file, std::ios::trunc);
  if (!(out << id << '\n')) Log::Warning("platform records: cannot keep " + file.string() + "; the id lasts this run only");
  return id;
}

}  // namespace engine
