#pragma once
// Numbers and truth values in the user's locale (QLocale()), never with a group separator.
#include <QString>
#include <cstdint>

// Shortest exact text of a single ("0,3", never "0,30000001"); integral values without fraction.
QString SingleText(float wert);
// Strict parse: accepts "," or "." as decimal separator, surrounding blanks allowed;
// "nan", "inf", empty text and anything else that is no plain number fail.
bool SingleLesen(const QString& text, float& wert);
bool DoubleLesen(const QString& text, double& wert);

// Truth values: written in the locale's words ("Wahr"/"Falsch" in German, "True"/"False"
// otherwise); read as true when the upper-case text is "WAHR" or "TRUE".
QString WahrheitText(bool wert);
bool WahrheitWert(const QString& text);

// The three roundings of the platform the program was designed on.
int32_t RundenGerade(double wert);                  // half to even (integer conversion)
double RundenKaufmaennisch(double wert, int stellen); // half away from zero ("0.0" formats)
int32_t Int(double wert);                           // floor

// Formats with "0.0" or "0.00" (half away from zero), locale decimal separator.
QString FormatZahl(double wert, const QString& format);
