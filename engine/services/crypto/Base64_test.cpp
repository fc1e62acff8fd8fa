#include "engine/services/crypto/Base64.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <stdexcept>

namespace engine::crypto {
namespace {

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct Base64Case {
  std::string_view plain;
  std::string_view encoded;
};

// RFC 4648, section 10.
constexpr Base64Case kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
  for (const auto& vector : kRfcVectors) {
    SCOPED_TRACE(vector.plain);
    EXPECT_EQ(EncodeBase64(BytesOf(vector.plain)), vector.encoded);
    EXPECT_EQ(DecodeBase64(vector.encoded), BytesOf(vector.plain));
  }
}

TEST(Base64, LongInputStaysOnOneLineWithTheStandardAlphabet) {
  Bytes all(3 * 256);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
  const std::string text = EncodeBase64(all);
  EXPECT_EQ(text.size(), 4 * 256u);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
            std::string::npos);
  EXPECT_EQ(DecodeBase64(text), all);
}

TEST(Base64, RejectsTextThatIsNotPaddedBase64) {
  constexpr std::string_view kBad[] = {
      "Zg=",       // length not a multiple of four
      "Zm9vY",     // ditto, unpadded
      "Zg=a",      // padding inside
      "Zg==Zg==",  // padding before the end
      "Z===",      // too much padding
      "====",      // padding only
      "Zm9*",      // not in the alphabet
      "Zm9-",      // URL-safe alphabet
      "Zm9v\n",    // line break
      " Zm9v",     // leading space
  };
  for (const auto text : kBad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DecodeBase64(text), std::nullopt);
  }
}

// Zero pages reserved but never touched: a huge input that costs no memory unless read.
class UntouchedPages {
 public:
  explicit UntouchedPages(std::size_t size)
      : size_(size), data_(mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
  ~UntouchedPages() {
    if (data_ != MAP_FAILED) munmap(data_, size_);
  }
  UntouchedPages(const UntouchedPages&) = delete;
  UntouchedPages& operator=(const UntouchedPages&) = delete;
  bool ok() const { return data_ != MAP_FAILED; }
  const std::uint8_t* data() const { return static_cast<const std::uint8_t*>(data_); }

 private:
  std::size_t size_;
  void* data_;
};

TEST(Base64, RefusesInputWhoseLengthWouldWrapTheCipherLibrarysCount) {
  // The smallest input whose text passes 2^31 - 1 characters, and a text just past that.
  constexpr std::size_t kTooManyBytes = 3 * (2147483647 / 4) + 1;
  constexpr std::size_t kTooLongText = std::size_t{1} << 31;
  UntouchedPages pages(kTooLongText);
  ASSERT_TRUE(pages.ok());
  EXPECT_THROW(EncodeBase64({pages.data(), kTooManyBytes}), std::length_error);
  EXPECT_THROW(DecodeBase64({reinterpret_cast<const char*>(pages.data()), kTooLongText}), std::length_error);
}

}  // namespace
}  // namespace engine::crypto
