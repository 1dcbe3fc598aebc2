/*
 * Builds the two reports of `q88-skin info` from a loaded skin: InfoText writes indented lines,
 * and InfoJson writes one JSON object with a trailing newline. Both walk the same data in the same
 * order. They cover the variant and layout, the header strings, and the image list, where
 * PixelDigest gives each image's pixel hash. Then comes the object tree, walked recursively by
 * ObjectText or ObjectJson with each object's properties taken from StoredProperties, and then the
 * three tables in kTables order through TableEntries.
 */
#include "tools/skin/skin_info.h"

#include "tools/bromsim/sha256.h"
#include "tools/skin/json_text.h"
#include "tools/skin/skin_object_text.h"

namespace q88skin {

namespace {

// The three tables in report order; the title is both the text heading and the JSON key.
const std::pair<const char*, TTable> kTables[] = {
    {"colors", TTable::kColors}, {"sys_colors", TTable::kSysColors}, {"fonts", TTable::kFonts}};

// Writes the class and the name (or "(no name)") indented two spaces per depth, then each stored
// property four spaces further in as "name = value", then recurses into every child at depth + 1;
// top-level objects come in at depth 1, so they start two spaces in.
void ObjectText(std::string& out, const se::TSeSkinObject& object, int depth) {
  const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
  out.append(pad).append(object.ClassName()).append(" ").append(object.Name().empty() ? "(no name)" : object.Name());
  out.append("\n");
  for (const auto& [name, value] : StoredProperties(object)) {
    out.append(pad).append("    ").append(name).append(" = ").append(value).append("\n");
  }
  for (int i = 0; i < object.GetCount(); ++i) ObjectText(out, *object.GetObject(i), depth + 1);
}

// The same walk as ObjectText in JSON: properties become one object keyed by stream name with
// string values in stream order, and children become an array of nested objects, so a leaf with no
// properties ends in "properties":{},"children":[].
void ObjectJson(std::string& out, const se::TSeSkinObject& object) {
  out.append("{\"class\":").append(JsonString(object.ClassName()));
  out.append(",\"name\":").append(JsonString(object.Name()));
  out.append(",\"properties\":{");
  // Decides whether a comma goes before the next pair; the first pair gets none.
  bool first = true;
  for (const auto& [name, value] : StoredProperties(object)) {
    if (!first) out.append(",");
    first = false;
    out.append(JsonString(name)).append(":").append(JsonString(value));
  }
  out.append("},\"children\":[");
  for (int i = 0; i < object.GetCount(); ++i) {
    if (i > 0) out.append(",");
    ObjectJson(out, *object.GetObject(i));
  }
  out.append("]}");
}

}  // namespace

// Hashes Width * Height * 4 bytes from Bits(), four bytes a pixel with no row padding, computed in
// size_t rather than int; an empty image feeds no bytes, so it gets the digest of empty input.
std::string PixelDigest(const te::TteBitmap& image) {
  bromsim::Sha256 sha;
  if (!image.Empty()) {
    sha.Update(reinterpret_cast<const std::uint8_t*>(image.Bits()),
               static_cast<std::size_t>(image.Width()) * image.Height() * 4);
  }
  return sha.FinishHex();
}

// Text form: one "key: value" line per header field, one line per image with its size, its flags
// only when set and its digest, then the object tree, then each table under its title as "name:
// value" lines; an empty table leaves just its title line.
std::string InfoText(const TLoadedSkin& loaded) {
  const se::TSeSkinSource& skin = *loaded.skin;
  std::string out;
  out.append("variant: ").append(loaded.variant).append("\n");
  out.append("layout: ").append(loaded.layout).append("\n");
  out.append("skin name: ").append(skin.SkinName()).append("\n");
  out.append("skin version: ").append(skin.SkinVersion()).append("\n");
  out.append("author: ").append(skin.Author()).append("\n");
  out.append("author e-mail: ").append(skin.AuthorEMail()).append("\n");
  out.append("author URL: ").append(skin.AuthorURL()).append("\n");
  out.append("images: ").append(std::to_string(skin.Bitmaps().Count())).append("\n");
  for (int i = 0; i < skin.Bitmaps().Count(); ++i) {
    const te::TteBitmap& image = *skin.Bitmaps().GetImage(i);
    out.append("  ").append(image.Name()).append(" ").append(std::to_string(image.Width())).append(" x ");
    out.append(std::to_string(image.Height())).append(image.Transparent ? " transparent" : "");
    out.append(image.AlphaBlend ? " alpha-blend" : "").append(" sha256 ").append(PixelDigest(image)).append("\n");
  }
  // Only the top-level count is given; deeper objects show only through the indentation of the
  // tree that follows.
  out.append("objects: ").append(std::to_string(skin.GetCount())).append(" at the top level\n");
  for (int i = 0; i < skin.GetCount(); ++i) ObjectText(out, *skin.GetObject(i), 1);
  for (const auto& [title, table] : kTables) {
    out.append(title).append(":\n");
    for (const auto& [name, value] : TableEntries(skin, table)) out.append("  ").append(name).append(": ").append(value).append("\n");
  }
  return out;
}

// JSON form of the same report; unlike the text form, each table is an array of value strings
// only, with the entry names dropped, so values match names only by stream order.
std::string InfoJson(const TLoadedSkin& loaded) {
  const se::TSeSkinSource& skin = *loaded.skin;
  std::string out = "{";
  out.append("\"variant\":").append(JsonString(loaded.variant));
  out.append(",\"layout\":").append(JsonString(loaded.layout));
  out.append(",\"skin_name\":").append(JsonString(skin.SkinName()));
  out.append(",\"skin_version\":").append(JsonString(skin.SkinVersion()));
  out.append(",\"author\":").append(JsonString(skin.Author()));
  out.append(",\"author_email\":").append(JsonString(skin.AuthorEMail()));
  out.append(",\"author_url\":").append(JsonString(skin.AuthorURL()));
  out.append(",\"images\":[");
  for (int i = 0; i < skin.Bitmaps().Count(); ++i) {
    const te::TteBitmap& image = *skin.Bitmaps().GetImage(i);
    if (i > 0) out.append(",");
    out.append("{\"name\":").append(JsonString(image.Name()));
    out.append(",\"width\":").append(std::to_string(image.Width()));
    out.append(",\"height\":").append(std::to_string(image.Height()));
    out.append(",\"transparent\":").append(image.Transparent ? "true" : "false");
    out.append(",\"alpha_blend\":").append(image.AlphaBlend ? "true" : "false");
    // The digest is lower-case hex, so it is put between plain quotes without going through
    // JsonString.
    out.append(",\"sha256\":\"").append(PixelDigest(image)).append("\"}");
  }
  out.append("],\"objects\":[");
  for (int i = 0; i < skin.GetCount(); ++i) {
    if (i > 0) out.append(",");
    ObjectJson(out, *skin.GetObject(i));
  }
  out.append("]");
  for (const auto& [title, table] : kTables) {
    out.append(",\"").append(title).append("\":[");
    bool first = true;
    for (const auto& entry : TableEntries(skin, table)) {
      if (!first) out.append(",");
      first = false;
      out.append(JsonString(entry.second));
    }
    out.append("]");
  }
  out.append("}\n");
  return out;
}

}  // namespace q88skin
