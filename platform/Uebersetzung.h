#pragma once
// Qt's own dialogs (file and printer dialogs, standard buttons) speak German.
class QApplication;

// Loads Qt's German translation into the application; false when it is not installed.
bool UebersetzungLaden(QApplication& app);
