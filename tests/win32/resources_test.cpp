/*
 * Checks the resources built into the probe executable: its icon group, manifest and version
 * block. The fixture maps the executable as data and hands out resources as byte strings, which
 * the icon and manifest tests parse or search. The version test needs no module, since it reads
 * its block through the version functions by path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "probe_process.h"

namespace zelvo::runner::win32 {
namespace {

// The icon group's layout in a program's resources.
#pragma pack(push, 2)
struct IconGroupHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
// Two-byte packing makes this 14 bytes; default alignment would pad it to 16 and misplace every
// entry after the first.
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitsPerPixel;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

class ProgramResources : public testing::Test {
 protected:
  void SetUp() override {
    // Mapped as data, so none of the program's code runs.
    module_ = LoadLibraryExW(probePath().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when there is nothing to free.
    if (module_ != nullptr) {
      FreeLibrary(module_);
    }
  }

  // Copies the bytes with their explicit size, so embedded zeros survive. A resource that isn't
  // found gives an empty string, which the callers' checks then fail on.
  std::string resource(LPCWSTR name, LPCWSTR type) const {
    const HRSRC found = FindResourceW(module_, name, type);
    if (found == nullptr) {
      return {};
    }
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return {bytes, SizeofResource(module_, found)};
  }

  HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, IconGroup101HoldsNineDecodable32BitImages) {
  const std::string group = resource(MAKEINTRESOURCEW(101), RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(IconGroupHeader));
  IconGroupHeader header;
  std::memcpy(&header, group.data(), sizeof header);
  EXPECT_EQ(header.type, 1);
  ASSERT_EQ(header.count, 9);
  // Nine entries make 6 + 9 * 14 = 132 bytes, so nothing may be missing or trail.
  ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(IconGroupEntry));

  std::vector<int> sizes;
  for (WORD i = 0; i < header.count; ++i) {
    IconGroupEntry entry;
    std::memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
    // A byte can't hold 256, so the format stores that width as 0.
    const int size = entry.width == 0 ? 256 : entry.width;
    sizes.push_back(size);
    EXPECT_EQ(entry.height, entry.width);
    EXPECT_EQ(entry.bitsPerPixel, 32) << size;
    // Not const, because CreateIconFromResourceEx takes a mutable pointer.
    std::string image = resource(MAKEINTRESOURCEW(entry.id), RT_ICON);
    ASSERT_EQ(image.size(), entry.bytes) << size;
    const HICON icon = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(image.data()),
                                                static_cast<DWORD>(image.size()), TRUE, 0x00030000,
                                                size, size, LR_DEFAULTCOLOR);
    EXPECT_NE(icon, nullptr) << size;
    if (icon != nullptr) {
      ICONINFO info{};
      // GetIconInfo creates new bitmaps that the caller owns, so both are deleted besides the
      // icon.
      ASSERT_TRUE(GetIconInfo(icon, &info));
      BITMAP colour{};
      GetObjectW(info.hbmColor, sizeof colour, &colour);
      EXPECT_EQ(colour.bmWidth, size);
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
      DestroyIcon(icon);
    }
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 128, 256}));
}

TEST_F(ProgramResources, ManifestAsksForPerMonitorDpiNoElevationAndWindows10) {
  const std::string manifest = resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  // The enclosing ">" and closing tag make this the element's whole value, not one item of a list.
  EXPECT_NE(manifest.find(">PerMonitorV2</dpiAwareness>"), std::string::npos);
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);
}

std::wstring versionText(const std::vector<BYTE>& block, const std::wstring& key) {
  wchar_t* text = nullptr;
  UINT length = 0;
  // The block's name is language 0409 followed by code page 04e4, which is 1252 in hexadecimal;
  // the test checks the same pair in the translation table.
  const std::wstring path = L"\\StringFileInfo\\040904e4\\" + key;
  if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length)) {
    // A visible marker tells a missing key from an empty value.
    return L"(none)";
  }
  // The reported length can count the terminating null, which wcsnlen leaves out.
  return {text, wcsnlen(text, length)};
}

TEST(ProgramVersion, Is1001InEnglishWithItsTexts) {
  const std::wstring path = probePath();
  std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  ASSERT_FALSE(block.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // Each half packs two 16-bit numbers, high word first: 0x00010000 is 1.0 and 0x00000001 is 0.1,
  // together 1.0.0.1.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // Four bytes are a single pair of WORDs, language then code page.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1252);

  EXPECT_EQ(versionText(block, L"FileVersion"), L"1.0.0+1");
  EXPECT_EQ(versionText(block, L"ProductVersion"), L"1.0.0+1");
  EXPECT_EQ(versionText(block, L"OriginalFilename"), L"Zelvo.exe");
  for (const wchar_t* key : {L"CompanyName", L"FileDescription", L"InternalName", L"ProductName"}) {
    EXPECT_EQ(versionText(block, key), L"Zelvo") << key;
  }
}

}  // namespace
}  // namespace zelvo::runner::win32
