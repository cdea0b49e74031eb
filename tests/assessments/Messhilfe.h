#pragma once
// A text measurer of 100 twips per character and 200 twips per line, installed for one test.
#include <memory>

#include "platform/steuerelemente/Textmesser.h"

class Festbreitenmesser : public Textmesser {
public:
    double Breite(const QString& text) const override { return 100.0 * static_cast<double>(text.size()); }
    double Zeilenhoehe() const override { return 200; }
};

struct FestbreitenmesserInstallieren {
    FestbreitenmesserInstallieren() { TextmesserSetzen(std::make_unique<Festbreitenmesser>()); }
    ~FestbreitenmesserInstallieren() { TextmesserSetzen(nullptr); }
};
