// stub: filled in by the picture manager work
#include "mainwindow/Bildermanager.h"

void BildermanagerZeigen() {}
