// stub: the list import replaces this file.
#include "mainwindow/MenueZiele.h"

void ImportZeigen() {}
