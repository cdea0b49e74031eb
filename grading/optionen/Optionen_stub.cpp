// stub: the options dialog replaces this file.
#include "mainwindow/MenueZiele.h"

void OptionenZeigen() {}
