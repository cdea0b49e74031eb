// stub: filled in by the picture manager work
#include "mainwindow/passbilder/Bildermanager.h"

void BildermanagerZeigen() {}
