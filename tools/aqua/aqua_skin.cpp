/*
 * Builds the Aqua skin in memory from its window, button, bar, field and panel groups plus the
 * colour and font tables, and writes it out through the skin-folder extractor.
 */
#include "tools/aqua/aqua_skin.h"

#include "tools/aqua/aqua_groups.h"
#include "tools/aqua/aqua_tables.h"
#include "tools/skin/skin_dir.h"

namespace aqua {

std::unique_ptr<se::TSeSkinSource> BuildAquaSkin() {
  auto skin = std::make_unique<se::TSeSkinSource>();
  skin->SetSkinName("Aqua");
  skin->SetSkinVersion("4.0");
  skin->SetAuthor("");
  skin->SetAuthorEMail("");
  skin->SetAuthorURL("");
  AddWindows(*skin);
  AddButtons(*skin);
  AddBars(*skin);
  AddFields(*skin);
  AddPanels(*skin);
  // This runs only after every group has added its objects and images, so each object gets the
  // complete bitmap list before its AfterLoad.
  for (int i = 0; i < skin->GetCount(); ++i) {
    skin->GetObject(i)->SetBitmaps(&skin->Bitmaps());
    skin->GetObject(i)->AfterLoad();
  }
  FillAquaTables(*skin);
  return skin;
}

void WriteAquaSkin(const std::string& dir) {
  const std::unique_ptr<se::TSeSkinSource> skin = BuildAquaSkin();
  q88skin::ExtractSkin(*skin, dir);
}

}  // namespace aqua
