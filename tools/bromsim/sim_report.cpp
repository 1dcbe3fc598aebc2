/*
 * Renders a SimReport in two forms: a JSON object with one field per line, and a one-line summary
 * for the terminal. Quoted, OrNull and List turn strings, optional values and string lists into
 * JSON tokens. ReportJson writes the fields in a fixed order, with "violations" last.
 */
#include "tools/bromsim/sim_report.h"

#include <cstdio>

namespace bromsim {

namespace {

std::string Quoted(const std::string& text) {
  std::string out(1, '"');
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  out.push_back('"');
  return out;
}

// An empty optional becomes null, a bool becomes true or false, and numbers go through
// std::to_string.
template <class T>
std::string OrNull(const std::optional<T>& value) {
  if (!value) return "null";
  if constexpr (std::is_same_v<T, bool>) {
    return *value ? "true" : "false";
  } else {
    return std::to_string(*value);
  }
}

std::string List(const std::vector<std::string>& items) {
  std::string out(1, '[');
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out.append(", ");
    out.append(Quoted(items[i]));
  }
  out.push_back(']');
  return out;
}

}  // namespace

std::string ReportJson(const SimReport& r) {
  std::string json = "{\n";
  // Only the call with last = true omits the trailing comma. That must be the final field for the
  // object to stay valid JSON.
  auto field = [&json](const char* name, const std::string& value, bool last = false) {
    json.append("  \"").append(name).append("\": ").append(value).append(last ? "\n" : ",\n");
  };
  field("sync_cycles", std::to_string(r.sync_cycles));
  field("complete_syncs", std::to_string(r.complete_syncs));
  field("edition_requests", std::to_string(r.edition_requests));
  field("erase_size", OrNull(r.erase_size));
  field("image_size", OrNull(r.image_size));
  field("image_bytes_received", std::to_string(r.image_bytes));
  // An empty hash, meaning the image never completed, is reported as null rather than an empty
  // string.
  field("image_sha256", r.image_sha256.empty() ? std::string("null") : Quoted(r.image_sha256));
  field("checksum_matched", OrNull(r.checksum_matched));
  field("closing_byte", r.closing_byte ? "true" : "false");
  field("unplugged", r.unplugged ? "true" : "false");
  field("faults_fired", List(r.faults_fired));
  field("violations", List(r.violations), true);
  json.append("}\n");
  return json;
}

std::string ReportSummary(const SimReport& r) {
  std::string line = "bromsim: ";
  line.append(std::to_string(r.sync_cycles)).append(" sync cycles, ");
  line.append(std::to_string(r.edition_requests)).append(" edition requests, erase ");
  // For example: "bromsim: 50 sync cycles, 1 edition requests, erase 4096, image 4096/4096 bytes,
  // checksum ok, closed".
  line.append(r.erase_size ? std::to_string(*r.erase_size) : std::string("none"));
  line.append(", image ").append(std::to_string(r.image_bytes));
  if (r.image_size) line.append("/").append(std::to_string(*r.image_size));
  line.append(" bytes");
  // The checksum is mentioned only once a verdict exists, so a run without a checksum says nothing
  // about it.
  if (r.checksum_matched) line.append(*r.checksum_matched ? ", checksum ok" : ", checksum WRONG");
  line.append(r.closing_byte ? ", closed" : ", not closed");
  if (r.unplugged) line.append(", unplugged");
  if (!r.faults_fired.empty()) line.append(", ").append(std::to_string(r.faults_fired.size())).append(" faults");
  if (!r.violations.empty()) line.append(", ").append(std::to_string(r.violations.size())).append(" violations");
  return line;
}

}  // namespace bromsim
