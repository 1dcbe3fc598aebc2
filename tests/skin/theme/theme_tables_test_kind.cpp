/*
 * Implements the two test kinds and their registration. TTestTheme stores a four-byte signature
 * followed by two length-prefixed strings, the name and then the payload. It reads them back with
 * the same helpers, so saved bytes and TestThemeBytes always agree. TBuiltInTestTheme only reports
 * itself as built-in. KindRegistration registers both kinds and, when destroyed, unregisters them
 * in reverse order and releases the current theme.
 */
#include "theme_tables_test_kind.h"

#include <cstring>

#include "framework/classes/prop_list.h"

namespace tt {

namespace {

constexpr char kSignature[4] = {'T', 'T', 'K', '1'};

// The length is four bytes, low byte first, followed by the raw characters with no terminator;
// "Ab" gives 02 00 00 00 'A' 'b'.
void PutString(std::vector<std::uint8_t>& out, const std::string& text) {
  const auto n = static_cast<std::uint32_t>(text.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  out.insert(out.end(), text.begin(), text.end());
}

bool GetString(fw::TStream& in, std::string& text) {
  std::uint8_t b[4];
  if (in.Read(b, 4) != 4) return false;
  // Widening b[3] before the shift by 24 keeps the top byte out of int's sign bit.
  const std::uint32_t n = b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
  // Rejects a length beyond the remaining bytes before allocating, so a corrupt length fails
  // instead of reserving gigabytes.
  if (n > in.Size() - in.Position()) return false;
  text.assign(n, '\0');
  // A zero length skips the read entirely.
  return n == 0 || in.Read(text.data(), n) == n;
}

}  // namespace

Q88_THEME_KIND_RECORD(TTestTheme, "TTestTheme")
Q88_THEME_KIND_RECORD(TBuiltInTestTheme, "TBuiltInTestTheme")

te::TteThemeConfig TTestTheme::GetThemeConfig() {
  te::TteThemeConfig config;
  config.CanSave = true;
  config.CanLoad = true;
  config.Filter = "Test themes (*.ttk)|*.ttk";
  config.DefaultExt = "ttk";
  return config;
}

bool TTestTheme::CheckStream(fw::TStream& stream) {
  char sig[4];
  // Consumes the four signature bytes even on a mismatch; LoadFromStream relies on the position
  // moving past them.
  return stream.Read(sig, 4) == 4 && std::memcmp(sig, kSignature, 4) == 0;
}

bool TTestTheme::LoadFromStream(fw::TStream& stream) {
  std::string name, payload;
  if (!CheckStream(stream) || !GetString(stream, name) || !GetString(stream, payload)) return false;
  SetName(name);
  Payload = payload;
  return true;
}

bool TTestTheme::SaveToStream(fw::TStream& stream) {
  const std::vector<std::uint8_t> bytes = TestThemeBytes(Name(), Payload);
  // Builds the output from TestThemeBytes, so what is saved matches what the tests expect byte for
  // byte.
  stream.WriteBuffer(bytes.data(), bytes.size());
  return true;
}

te::TteThemeConfig TBuiltInTestTheme::GetThemeConfig() {
  te::TteThemeConfig config;
  config.BuiltIn = true;
  return config;
}

std::vector<std::uint8_t> TestThemeBytes(const std::string& name, const std::string& payload) {
  std::vector<std::uint8_t> bytes(kSignature, kSignature + 4);
  PutString(bytes, name);
  PutString(bytes, payload);
  return bytes;
}

KindRegistration::KindRegistration() {
  te::RegisterTheme(TTestTheme::ThemeClass());
  te::RegisterTheme(TBuiltInTestTheme::ThemeClass());
}

KindRegistration::~KindRegistration() {
  te::UnregisterTheme(TBuiltInTestTheme::ThemeClass());
  te::UnregisterTheme(TTestTheme::ThemeClass());
  te::ThemeManager()->ReleaseTheme();
}

}  // namespace tt
