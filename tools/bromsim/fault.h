// Faults the simulated boot ROM can be told to make, written KIND or KIND@WHEN on its command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bromsim {

// X(enumerator, name, default WHEN, what it does)
#define BROMSIM_FAULTS(X)                                                                                  \
  X(kNoSync, "no-sync", 0, "never answers the synchronisation command")                                    \
  X(kSyncFail, "sync-fail", 50, "answers cycle WHEN of every synchronisation wrongly (default: 49 good)") \
  X(kWrongEcho, "wrong-echo", 'X', "echoes command WHEN (X, R or V) as its complement")                    \
  X(kVersionFail, "version-fail", 0, "announces the edition but sends only half of it")                    \
  X(kLongVersion, "long-version", 100, "sends a WHEN-byte edition string (at most 255)")                   \
  X(kEraseOver100, "erase-over-100", 10, "reports 200 percent after WHEN percent of the erase")            \
  X(kEraseTimeout, "erase-timeout", 0, "sends no erase report at all")                                     \
  X(kDropAck, "drop-ack", 1, "does not acknowledge block WHEN (counted from 1)")                           \
  X(kBadChecksumAck, "bad-checksum-ack", 0, "answers the checksum with 0xEE instead of 0xA5")              \
  X(kUnplug, "unplug", 0, "hangs up (closes the line) after WHEN bytes of the image")

enum class FaultKind {
#define BROMSIM_FAULT_ENUM(e, name, when, text) e,
  BROMSIM_FAULTS(BROMSIM_FAULT_ENUM)
#undef BROMSIM_FAULT_ENUM
};

struct Fault {
  FaultKind kind;
  unsigned when = 0;
};

std::string_view FaultName(FaultKind kind);
// "KIND" or "KIND@WHEN"; WHEN is a decimal number, or one character standing for its code (X = 0x58).
std::optional<Fault> ParseFault(std::string_view text);
// One line per fault kind, for --help.
std::string FaultHelp();

}  // namespace bromsim
