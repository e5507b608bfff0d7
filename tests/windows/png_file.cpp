// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/png_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace pesolab::windows_test {
namespace {

// Builds a PNG in memory piece by piece and writes it out. WritePng lays out the header and rows,
// Stored wraps the rows as a zlib stream, and WriteChunk frames each piece with its length and a
// checksum computed from the table made here. The chunks must leave in the order IHDR, IDAT, IEND.
std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      // Works from the low bit up with the bit-reversed CRC-32 polynomial: n = 128 shifts down to
      // 1 in seven steps, and the eighth makes it 0xEDB88320.
      c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc(const std::vector<std::uint8_t>& bytes) {
  static const std::array<std::uint32_t, 256> kTable = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) {
    c = kTable[(c ^ byte) & 0xFF] ^ (c >> 8);
  }
  return c ^ 0xFFFFFFFFu;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void WriteChunk(std::ofstream& file, std::string_view type, const std::vector<std::uint8_t>& data) {
  // The checksum covers the type and the data but not the length; the length counts the data
  // alone.
  std::vector<std::uint8_t> typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  std::vector<std::uint8_t> head;
  PutBig32(head, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> tail;
  PutBig32(tail, Crc(typed));
  file.write(reinterpret_cast<const char*>(head.data()), 4);
  file.write(reinterpret_cast<const char*>(typed.data()),
             static_cast<std::streamsize>(typed.size()));
  file.write(reinterpret_cast<const char*>(tail.data()), 4);
}

// A zlib stream of stored blocks.
std::vector<std::uint8_t> Stored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out = {0x78, 0x01};
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    // Adler-32, reduced at each byte so that neither sum overflows: bytes 1, 2 give a = 4, b = 6,
    // stored as 0x00060004.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  constexpr std::size_t kBlock = 65535;
  std::size_t at = 0;
  // Runs once even for no bytes, since the stream needs a final block. 70000 bytes make blocks of
  // 65535, the most a 16-bit length holds, and 4465.
  do {
    const std::size_t length = std::min(kBlock, raw.size() - at);
    out.push_back(at + length == raw.size() ? 1 : 0);
    // The length and its complement go low byte first, unlike PutBig32's numbers.
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(~length));
    out.push_back(static_cast<std::uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  PutBig32(out, (b << 16) | a);
  return out;
}

}  // namespace

bool WritePng(const Picture& picture, const std::wstring& path) {
  std::ofstream file(std::filesystem::path(path), std::ios::binary);
  file.write("\x89PNG\r\n\x1a\n", 8);
  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(picture.width));
  PutBig32(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  WriteChunk(file, "IHDR", header);
  std::vector<std::uint8_t> rows;
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  for (int y = 0; y < picture.height; ++y) {
    rows.push_back(0);  // no filter
    // Needs width * height * 3 bytes in rgb.
    const auto begin = picture.rgb.begin() + static_cast<std::ptrdiff_t>(y * stride);
    rows.insert(rows.end(), begin, begin + static_cast<std::ptrdiff_t>(stride));
  }
  WriteChunk(file, "IDAT", Stored(rows));
  WriteChunk(file, "IEND", {});
  // A failed open or write leaves the stream failed, so one test covers the steps above.
  return static_cast<bool>(file);
}

}  // namespace pesolab::windows_test
