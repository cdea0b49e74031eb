#pragma once
// The questions the delete buttons of every tab ask before a cascading delete. Each asks
// with Yes/No, deletes on "Ja" and returns true when it deleted; the caller refreshes its
// view.
#include <QString>
#include <cstdint>

// "Wollen Sie die Klasse … wirklich löschen?" with the warning about shared subjects.
bool KlasseLoeschenFragen(const QString& klasse);
// "Wollen Sie das Fach " + bezeichnung + " wirklich löschen?" …
bool FachLoeschenFragen(const QString& bezeichnung, int32_t fachId);
// "Soll der Schüler wirklich gelöscht werden?" without a title.
bool SchuelerLoeschenFragen(int32_t schuelerId);
