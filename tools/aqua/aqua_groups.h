// Each group of elements paints its pictures and adds its top-level objects to the skin; the skin
// is assembled from them in this order.
#pragma once

#include "skin/skins/se_skin_source.h"

namespace aqua {

// "Form" and "ToolWindow": caption, frame, caption buttons, client.
void AddWindows(se::TSeSkinSource& skin);
// "Button", "SpeedButton", "SpinButton", "Checkbox", "RadioButton", "GroupBox".
void AddButtons(se::TSeSkinSource& skin);
// "ScrollBar", "ScrollBox", "TrackBar", "ProgressBar", "Splitter".
void AddBars(se::TSeSkinSource& skin);
// "Edit", "ComboBox", "ListBox", "Grid", "Hint".
void AddFields(se::TSeSkinSource& skin);
// "MenuBar", "PopupMenu", "Header", "StatusBar", "Tabs", "ToolBar", "ControlBar", "Container",
// "Frame", "Panel".
void AddPanels(se::TSeSkinSource& skin);

}  // namespace aqua
