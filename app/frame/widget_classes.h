// The widget classes the program's windows hold pointers to, declared for the headers that name
// them, so a window's header need not include the widgets themselves.
#pragma once

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
