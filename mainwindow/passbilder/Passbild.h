#pragma once
// Passport photos of the students (files under "Passbilder" beside the database).
#include <QString>
#include <cstdint>

class frmFoto;

// Shows the photo of AktSchuelerID in the photo window and on the test tab, and the
// student's name in the photo window's caption.
void PassbildAnzeigen();
// Renames the photo of record Index to NeuerName; call before the record's name changes.
// Nothing happens without a photo, and an existing photo of the new name is never replaced.
void PassbildUmbenennen(int16_t Index, const QString& NeuerName);

// Puts the photo last shown into a newly loaded photo window.
void PassbildZeigenIn(frmFoto& fenster);
