// TSeSkinSource: one skin in memory. Five header texts, the skin's named images, its top-level
// skin objects (each owning its subtree) and the theme colour, system colour and font tables.
//
// A skin is read by one of the filters of se_skin_filter.h, chosen by the 5-byte signature at
// the start of the stream (LoadFromStream) or by the file name's extension (LoadFromFile); it is
// written by DefaultFilter() (SaveToStream) or the filter of the extension (SaveToFile).
// Skins are untrusted input: every reader error is an exception, and the source then keeps what
// was read before the error.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/component.h"
#include "skin/graphics/te_bitmap_list.h"
#include "skin/skins/se_skin_object.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_sys_colors.h"

namespace se {

class TSeSkinSource : public fw::TComponent {
  Q88_CLASS(TSeSkinSource, fw::TComponent)
 public:
  TSeSkinSource();
  ~TSeSkinSource() override;

  // ---- header texts (published) ----
  const std::string& SkinName() const { return skin_name_; }
  void SetSkinName(const std::string& value) { skin_name_ = value; }
  const std::string& SkinVersion() const { return skin_version_; }
  void SetSkinVersion(const std::string& value) { skin_version_ = value; }
  const std::string& Author() const { return author_; }
  void SetAuthor(const std::string& value) { author_ = value; }
  const std::string& AuthorEMail() const { return author_email_; }
  void SetAuthorEMail(const std::string& value) { author_email_ = value; }
  const std::string& AuthorURL() const { return author_url_; }
  void SetAuthorURL(const std::string& value) { author_url_ = value; }

  // ---- top-level objects ----
  int GetCount() const { return static_cast<int>(objects_.size()); }
  // Null out of range.
  TSeSkinObject* GetObject(int index) const;
  TSeSkinObject* Add(std::unique_ptr<TSeSkinObject> object);
  // Gives up `object` (the caller owns it afterwards); null when it is not a top-level object here.
  std::unique_ptr<TSeSkinObject> Remove(TSeSkinObject* object);
  // Case-insensitive; "parent\child" finds `child` inside the top-level object `parent` only.
  TSeSkinObject* GetObjectByName(std::string_view name) const;
  // The first top-level object of that kind (children are not searched).
  TSeSkinObject* GetObjectByKind(TSeKind kind) const;

  // ---- images and tables ----
  te::TteBitmapList& Bitmaps() { return bitmaps_; }
  const te::TteBitmapList& Bitmaps() const { return bitmaps_; }
  te::TteThemeColors& Colors() { return *colors_; }
  const te::TteThemeColors& Colors() const { return *colors_; }
  te::TteThemeSysColors& SysColors() { return *sys_colors_; }
  const te::TteThemeSysColors& SysColors() const { return *sys_colors_; }
  te::TteThemeFonts& Fonts() { return *fonts_; }
  const te::TteThemeFonts& Fonts() const { return *fonts_; }

  // Frees every object and image; header texts and tables stay.
  void Clear();
  // From another TSeSkinSource: texts, copies of every image and object, then the tables.
  void Assign(const fw::TPersistent* source) override;

  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out);
  // Nothing for an empty name, a file that cannot be found (also next to the program) or an
  // extension no filter claims.
  void LoadFromFile(const std::string& file_name);
  // Nothing for an empty name; raises fw::EStreamError when the file cannot be created.
  void SaveToFile(const std::string& file_name);

  // Shifts every image, then every top-level object.
  void ChangeSkinSourceHue(int delta);
  void ChangeSkinSourceBrightness(int delta);

  // The first skClient object of each top-level subtree takes no part in the window's shape.
  void CheckingObject();
  // Fills the theme colours and fonts from the objects, for skins stored without those tables.
  void FillColorsAndFonts();

  // Appends a top-level object that has just been read: it gets the image list and runs AfterLoad.
  void AddLoaded(std::unique_ptr<TSeSkinObject> object);

 private:
  std::string skin_name_;
  std::string skin_version_;
  std::string author_;
  std::string author_email_;
  std::string author_url_;
  std::vector<std::unique_ptr<TSeSkinObject>> objects_;
  te::TteBitmapList bitmaps_;
  std::unique_ptr<te::TteThemeColors> colors_;
  std::unique_ptr<te::TteThemeSysColors> sys_colors_;
  std::unique_ptr<te::TteThemeFonts> fonts_;
  // Set by a colour change of the images: the objects' links were scanned on other pixels, so a
  // copy of this skin scans its links again.
  bool images_recoloured_ = false;
};

}  // namespace se
