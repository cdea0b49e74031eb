#pragma once
// Where a student's passport photo lies: Passbilder/<year>/<class>/<name>.bmp beside
// the database file. Year, class and name are each one file-name part; a part that
// could leave its folder (empty, ".", "..", a slash, a backslash, a control character)
// gives no photo path at all, so such a student simply has no photo.
#include <QString>

struct SchuelerSatz;

// The photo folder for the database path, ending in "/"; empty while there is none
// (untitled database, no database path, or AutoLaden false).
QString PassbildOrdnerAus(const QString& autoDatei, bool autoLaden);
// The same from the settings AutoDatei and AutoLaden.
QString PassbildOrdner();

// True when the text may stand as one part of a photo path.
bool PassbildNamensteilGueltig(const QString& teil);
// The year as it names its folder: the fifth character becomes "-" (2006/07 gives 2006-07).
QString PassbildJahrteil(const QString& jahr);

// The photo file in the folder; empty when the folder is empty or a part is not valid.
QString PassbildDateiAus(const QString& ordner, const QString& jahr, const QString& klasse, const QString& name);
// The photo file of the student under the current settings; empty when there is none.
QString PassbildDatei(const SchuelerSatz& satz);
QString PassbildDatei(const SchuelerSatz& satz, const QString& name);
