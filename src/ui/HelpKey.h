#pragma once
// The help of a dialog that has one page of its own: its help context (what the application's help
// lookup reads from a widget and its parents) and F1 anywhere in the dialog opening that page.
class QWidget;

void AddHelpKey(QWidget* dialog, int context);
