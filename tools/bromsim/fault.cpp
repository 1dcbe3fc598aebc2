/*
 * Turns the fault table in fault.h into a name lookup, a command-line parser and a help listing.
 * All three walk the same kFaults array, which is built from the same X-macro as the FaultKind
 * enum, so the array's order and entries match the enum's.
 */
#include "tools/bromsim/fault.h"

#include <charconv>

namespace bromsim {

namespace {

struct FaultInfo {
  FaultKind kind;
  std::string_view name;
  unsigned default_when;
  std::string_view text;
};

// Each BROMSIM_FAULTS entry becomes one row, so adding a fault to the macro updates parsing and
// help together.
constexpr FaultInfo kFaults[] = {
#define BROMSIM_FAULT_INFO(e, name, when, text) {FaultKind::e, name, when, text},
    BROMSIM_FAULTS(BROMSIM_FAULT_INFO)
#undef BROMSIM_FAULT_INFO
};

}  // namespace

std::string_view FaultName(FaultKind kind) {
  for (const FaultInfo& info : kFaults) {
    if (info.kind == kind) return info.name;
  }
  return "?";
}

std::optional<Fault> ParseFault(std::string_view text) {
  std::string_view name = text;
  std::string_view when;
  const bool has_when = text.find('@') != std::string_view::npos;
  if (has_when) {
    name = text.substr(0, text.find('@'));
    when = text.substr(text.find('@') + 1);
  }
  for (const FaultInfo& info : kFaults) {
    if (info.name != name) continue;
    Fault fault{info.kind, info.default_when};
    if (!has_when) return fault;
    if (when.empty()) return std::nullopt;
    // A lone non-digit is taken as its character code: "wrong-echo@R" gives when = 'R'. A single
    // digit such as "drop-ack@3" falls through to decimal parsing.
    if (when.size() == 1 && (when[0] < '0' || when[0] > '9')) {
      fault.when = static_cast<unsigned char>(when[0]);
      return fault;
    }
    auto [end, ec] = std::from_chars(when.data(), when.data() + when.size(), fault.when);
    if (ec != std::errc{} || end != when.data() + when.size()) return std::nullopt;
    return fault;
  }
  return std::nullopt;
}

std::string FaultHelp() {
  std::string help;
  for (const FaultInfo& info : kFaults) {
    help += "  ";
    help += info.name;
    // Pads each name to an 18-column field with at least one space: "no-sync" (7 characters) gets
    // 11 spaces, and "bad-checksum-ack" (16) gets 2.
    help += std::string(18 - std::min<std::size_t>(17, info.name.size()), ' ');
    help += info.text;
    help += '\n';
  }
  return help;
}

}  // namespace bromsim
