// Every element kind of the theme interface in one include.
#pragma once

#include "skin/theme/te_theme_kind_bar.h"
#include "skin/theme/te_theme_kind_button.h"
#include "skin/theme/te_theme_kind_edit.h"
#include "skin/theme/te_theme_kind_list.h"
#include "skin/theme/te_theme_kind_menu.h"
#include "skin/theme/te_theme_kind_scroll.h"
#include "skin/theme/te_theme_kind_static.h"
#include "skin/theme/te_theme_kind_window.h"
#include "skin/theme/te_theme_records.h"
