/*
 * Builds the test box's twenty numbered entries for a grade level from the configured test and
 * short-test names.
 */
#include "mainwindow/AuswahlProben.h"

#include "gradebook/Definitionen.h"

QStringList Probenliste(int Jahrgangsstufe)
{
    const int stufe = Jahrgangsstufe == 0 ? 1 : Jahrgangsstufe;
    // Index 0 of the name tables is never used; an unknown level keeps the numbers with an empty
    // name.
    const bool bekannt = stufe >= 1 && stufe < int(Parameter.Probenbezeichnung.size());
    const QString probe = bekannt ? Parameter.Probenbezeichnung[stufe] : QString();
    const QString extemporale = bekannt ? Parameter.ExtemporalenBezeichnung[stufe] : QString();
    QStringList liste;
    for (int n = 1; n <= 10; ++n)
        liste << QString::number(n) + QStringLiteral(". ") + probe;
    for (int n = 1; n <= 10; ++n)
        liste << QString::number(n) + QStringLiteral(". ") + extemporale;
    return liste;
}
