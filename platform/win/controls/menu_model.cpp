// Menu handles, items and the functions that build and change menus.
#include "platform/win/controls/menu_model.h"

#include <map>
#include <memory>

#include "platform/win/controls/menu.h"
#include "platform/win/controls/utf8_cursor.h"

namespace plat::controls {

namespace {

// Owns every live menu, keyed by its handle value. `next` only grows, so a destroyed menu's handle
// is never handed out again.
struct MenuTable {
  std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
  std::uintptr_t next = 1;
};

MenuTable& Table() {
  static MenuTable table;
  return table;
}

// Menu handles carry a tag in their high bits so that they never equal a window or GDI handle.
constexpr std::uintptr_t kMenuTag = std::uintptr_t{0x4D} << 48;

// Folds only ASCII letters, so an accelerator outside A-Z keeps its case.
char32_t ToLower(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

// The index of the item named by `item` (an identifier or a position), or -1.
int Find(const Menu& m, UINT item, UINT flags) {
  // By position, any in-range index is accepted, separators included.
  if (flags & MF_BYPOSITION) return item < m.items.size() ? static_cast<int>(item) : -1;
  for (std::size_t i = 0; i < m.items.size(); ++i) {
    // By identifier, separators and submenu items are skipped, and the first match wins when
    // identifiers repeat.
    if (!m.items[i].Separator() && !m.items[i].submenu && m.items[i].id == item) return static_cast<int>(i);
  }
  return -1;
}

MenuItem ItemFromFlags(UINT flags, UINT_PTR id, LPCSTR item) {
  MenuItem it;
  it.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT);
  // MF_GRAYED and MF_DISABLED are both widened to MFS_GRAYED (both bits), so Enabled() and the
  // state answers see one form. For example, MF_DISABLED (2) is stored as 3.
  if (it.state & (MF_GRAYED | MF_DISABLED)) it.state |= MFS_GRAYED;
  if (flags & MF_SEPARATOR) {
    it.type = MFT_SEPARATOR;
  } else if (flags & MF_BITMAP) {
    it.type = MFT_BITMAP;
    // With MF_BITMAP the `item` pointer itself carries the bitmap handle.
    it.bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(item));
  } else if (item) {
    it.text = item;
  }
  if (flags & MF_POPUP) {
    // A popup item's `id` argument is the submenu handle, and its own id stays 0.
    it.submenu = reinterpret_cast<HMENU>(id);
  } else {
    it.id = static_cast<UINT>(id);
  }
  return it;
}

}  // namespace

// Answers null for any handle that was never made or has been destroyed. Every public function
// below checks for this first.
Menu* MenuOf(HMENU menu) {
  auto& menus = Table().menus;
  auto it = menus.find(reinterpret_cast<std::uintptr_t>(menu));
  return it == menus.end() ? nullptr : it->second.get();
}

// Example: "&Open\tCtrl+O" gives text "&Open", short-cut "Ctrl+O" and accelerator 'o'. "A&&B"
// gives no accelerator, and a trailing '&' is ignored because of the loop bound.
MenuLabel ParseMenuLabel(std::string_view label) {
  MenuLabel out;
  const std::size_t tab = label.find('\t');
  out.text = std::string(label.substr(0, tab));
  if (tab != std::string_view::npos) out.shortcut = std::string(label.substr(tab + 1));
  for (std::size_t i = 0; i + 1 < out.text.size(); ++i) {
    if (out.text[i] != '&') continue;
    if (out.text[i + 1] == '&') {
      ++i;  // a literal '&'
      continue;
    }
    std::size_t next = i + 1;
    // The accelerator is the character after the '&' as decoded by DecodeUtf8At, lower-cased. Only
    // the first single '&' counts.
    out.accelerator = ToLower(DecodeUtf8At(out.text, i + 1, &next));
    break;
  }
  return out;
}

int NextSelectableItem(const std::vector<MenuItem>& items, int from, int step) {
  const int n = static_cast<int>(items.size());
  if (n == 0) return -1;
  // A start of -1 puts the cursor just outside the list, so the first step lands on item 0 (step
  // +1) or item n-1 (step -1).
  int i = from < 0 ? (step > 0 ? -1 : n) : from;
  for (int tries = 0; tries < n; ++tries) {
    // The double modulo keeps negative steps in range. For example, with n = 4, i = 0 and step -1,
    // ((-1 % 4) + 4) % 4 = 3. Since n tries end back at `from`, the current item is returned when
    // it is the only selectable one.
    i = ((i + step) % n + n) % n;
    if (items[static_cast<std::size_t>(i)].Selectable()) return i;
  }
  return -1;
}

}  // namespace plat::controls

namespace plat {

using controls::Menu;
using controls::MenuItem;
using controls::MenuOf;

HMENU CreatePopupMenu() {
  auto& t = controls::Table();
  // The tag is ORed with the counter, so handles stay unique while the counter fits below the tag
  // bits.
  const std::uintptr_t handle = controls::kMenuTag | t.next++;
  t.menus[handle] = std::make_unique<Menu>();
  return reinterpret_cast<HMENU>(handle);
}

HMENU CreateMenu() { return CreatePopupMenu(); }

// The submenus are gathered before the erase because erasing frees the Menu and its items.
// Submenus are then destroyed recursively, and a submenu listed twice only fails quietly the
// second time.
BOOL DestroyMenu(HMENU menu) {
  Menu* m = MenuOf(menu);
  if (!m) return FALSE;
  std::vector<HMENU> subs;
  for (const MenuItem& it : m->items) {
    if (it.submenu) subs.push_back(it.submenu);
  }
  controls::Table().menus.erase(reinterpret_cast<std::uintptr_t>(menu));
  for (HMENU s : subs) DestroyMenu(s);
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return MenuOf(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, LPCSTR item) {
  Menu* m = MenuOf(menu);
  // Owner-drawn items are refused. Any other flags build an item through ItemFromFlags.
  if (!m || (flags & MF_OWNERDRAW)) return FALSE;
  m->items.push_back(controls::ItemFromFlags(flags, id, item));
  return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR item) {
  Menu* m = MenuOf(menu);
  if (!m || (flags & MF_OWNERDRAW)) return FALSE;
  int at = controls::Find(*m, position, flags & MF_BYPOSITION);
  if (at < 0) at = static_cast<int>(m->items.size());  // as Win32: an unknown place appends
  m->items.insert(m->items.begin() + at, controls::ItemFromFlags(flags, id, item));
  return TRUE;
}

BOOL InsertMenuItem(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFO info) {
  Menu* m = MenuOf(menu);
  if (!m || !info) return FALSE;
  MenuItem it;
  // Only MFT_BITMAP and MFT_SEPARATOR are kept from fType, and only the grey, check and default
  // bits from fState.
  if (info->fMask & (MIIM_FTYPE | MIIM_TYPE)) it.type = info->fType & (MFT_BITMAP | MFT_SEPARATOR);
  if (info->fMask & MIIM_STATE) it.state = info->fState & (MFS_GRAYED | MFS_CHECKED | MFS_DEFAULT);
  if (it.state & MFS_GRAYED) it.state |= MFS_GRAYED;
  if (info->fMask & MIIM_ID) it.id = info->wID;
  if (info->fMask & MIIM_SUBMENU) it.submenu = info->hSubMenu;
  if (info->fMask & MIIM_DATA) it.data = info->dwItemData;
  if (info->fMask & MIIM_BITMAP) {
    it.bitmap = info->hbmpItem;
    // A bitmap given without MIIM_STRING or MIIM_TYPE makes the item a bitmap item.
    if (!(info->fMask & (MIIM_STRING | MIIM_TYPE))) it.type |= MFT_BITMAP;
  }
  // With the older MIIM_TYPE and MFT_BITMAP, the bitmap handle travels in dwTypeData.
  if ((info->fMask & MIIM_TYPE) && (info->fType & MFT_BITMAP)) {
    it.bitmap = reinterpret_cast<HBITMAP>(info->dwTypeData);
  } else if ((info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData && !(it.type & MFT_SEPARATOR)) {
    it.text = info->dwTypeData;
  }
  int at = controls::Find(*m, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND);
  if (at < 0) at = static_cast<int>(m->items.size());
  m->items.insert(m->items.begin() + at, std::move(it));
  return TRUE;
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL by_position, LPMENUITEMINFO info) {
  Menu* m = MenuOf(menu);
  if (!m || !info) return FALSE;
  const int at = controls::Find(*m, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND);
  if (at < 0) return FALSE;
  const MenuItem& it = m->items[static_cast<std::size_t>(at)];
  if (info->fMask & (MIIM_FTYPE | MIIM_TYPE)) info->fType = it.type;
  if (info->fMask & MIIM_STATE) info->fState = it.state;
  if (info->fMask & MIIM_ID) info->wID = it.id;
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = it.submenu;
  if (info->fMask & MIIM_DATA) info->dwItemData = it.data;
  if (info->fMask & MIIM_BITMAP) info->hbmpItem = it.bitmap;
  if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
    if (info->dwTypeData && info->cch > 0) {
      // The copy is cut to cch - 1 bytes and NUL-terminated. cch then reports the full length, so
      // callers can size a buffer. Example: text "Open" with cch 3 copies "Op" and sets cch to 4.
      const std::size_t n = std::min<std::size_t>(it.text.size(), info->cch - 1);
      it.text.copy(info->dwTypeData, n);
      info->dwTypeData[n] = 0;
    }
    info->cch = static_cast<UINT>(it.text.size());
  }
  return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  Menu* m = MenuOf(menu);
  if (!m) return FALSE;
  const int at = controls::Find(*m, position, flags);
  if (at < 0) return FALSE;
  m->items.erase(m->items.begin() + at);
  return TRUE;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = MenuOf(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  Menu* m = MenuOf(menu);
  // Submenu items answer 0xFFFFFFFF just like separators, matching Find's by-identifier rule.
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return 0xFFFFFFFF;
  const MenuItem& it = m->items[static_cast<std::size_t>(position)];
  return (it.Separator() || it.submenu) ? 0xFFFFFFFF : it.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  Menu* m = MenuOf(menu);
  const int at = m ? controls::Find(*m, item, flags) : -1;
  if (at < 0) return 0xFFFFFFFF;
  const MenuItem& it = m->items[static_cast<std::size_t>(at)];
  // MF_POPUP is added for items that have a submenu, alongside the state and type bits.
  return it.state | it.type | (it.submenu ? MF_POPUP : 0);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  Menu* m = MenuOf(menu);
  // `check` doubles as the lookup flags, so MF_BYPOSITION in it selects the item by position.
  const int at = m ? controls::Find(*m, item, check) : -1;
  if (at < 0) return 0xFFFFFFFF;
  MenuItem& it = m->items[static_cast<std::size_t>(at)];
  const DWORD old = it.state & MF_CHECKED;
  // Only the check bit is replaced, and the grey and default bits are kept.
  it.state = (it.state & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  Menu* m = MenuOf(menu);
  const int at = m ? controls::Find(*m, item, enable) : -1;
  if (at < 0) return 0xFFFFFFFF;
  MenuItem& it = m->items[static_cast<std::size_t>(at)];
  const UINT old = it.state & MFS_GRAYED;
  // Either disabling flag sets both grey bits. The answer is the old bits, 3 or 0.
  it.state = (it.state & ~MFS_GRAYED) | ((enable & (MF_GRAYED | MF_DISABLED)) ? MFS_GRAYED : 0);
  return old;
}

}  // namespace plat
