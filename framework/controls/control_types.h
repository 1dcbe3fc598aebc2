// The vocabularies of the controls, forms and application, each declared once with its stream
// names.
#pragma once

#include "framework/classes/enum_info.h"
#include "framework/classes/set.h"

namespace fw {

Q88_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
Q88_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
using TAnchors = TSet<TAnchorKind>;
Q88_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
Q88_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)
Q88_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly)
Q88_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

// What a control class is: fixed per class, set in its constructor.
Q88_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
         csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
         csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents)
using TControlStyle = TSet<TControlStyleItem>;

// What a control is doing right now.
Q88_ENUM(TControlStateItem, csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing,
         csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking)
using TControlState = TSet<TControlStateItem>;

Q88_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = TSet<TShiftStateItem>;
Q88_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)

// A form's frame; a memo's border takes the first two values only.
Q88_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
using TBorderStyle = TFormBorderStyle;
Q88_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;
Q88_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
         poMainFormCenter, poOwnerFormCenter)
Q88_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
Q88_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)
Q88_ENUM(TProgressBarOrientation, pbHorizontal, pbVertical)

// A modal form's answer: 0 while it runs, otherwise the code that ended it.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;

}  // namespace fw
