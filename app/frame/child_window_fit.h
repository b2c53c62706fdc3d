// A window of the main window's area (an MDI child) sized on its filled contents and placed where
// the user sees it whole: fitted when it opens, again whenever a frame of its own appears and
// after a change of unit system, and after each fitting that changed its size moved wholly inside
// the visible part of the area.
#pragma once

class QMdiSubWindow;

namespace frame {

// Fits a child that has just been shown (FitWindowToContents on its frame) and moves it inside
// the area; from then on the child fits again whenever one of its frames (group boxes) is shown.
void FitChildWindow(QMdiSubWindow* child);

// Fits a shown child again to what it shows now (captions and values changed since it opened)
// and, when its size changed, moves it inside the area.  A hidden, minimised or maximised child
// stays as it is.
void RefitChildWindow(QMdiSubWindow* child);

// Moves a child inside the visible part of its area, as near to where it stands as it can; a
// child larger than that part (in width or height) goes to its top left, so that the area shows
// the child's caption and its left and top controls.  A maximised or minimised child stays.
void KeepInsideArea(QMdiSubWindow* child);

}  // namespace frame
