#pragma once

class QMenuBar;
class QWidget;

namespace MenuBar {

// A menu bar whose overflow button (shown when the window is too narrow for its menus) has an
// icon drawn in code. The style's own is a PNG file, and reading it makes Qt load every image
// plugin it has, Qt Svg and the JPEG library among them, only to find the PNG reader built in.
QMenuBar *make(QWidget *parent);

} // namespace MenuBar
