#pragma once
// Every test runs in a fresh temporary folder that serves as program folder and
// settings store, so no test touches the user's files or sees another test's.
#include <QString>

QString TestOrdner();                       // the current test's temporary folder
QString TestDatei(const QString& name);     // TestOrdner() + "/" + name
