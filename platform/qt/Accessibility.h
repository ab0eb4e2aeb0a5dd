#pragma once
// What makes the programs' windows usable with screen readers and UI-automation tools. Each program calls
// setUpAccessibility() once in main(), right after creating its QApplication.
#include <QString>

class QWidget;

namespace platform {

/// Installs the accessible interfaces of the suite's widgets and the naming of item views by their labels;
/// with the environment variable TQ_A11Y_IDS=1 also the ids of installAccessibleIds().
void setUpAccessibility();

/// Drop-downs named for what they choose and clickable captions that are commands met as buttons; item views
/// (which Qt names by their accessible name only) named by their buddy label or group when first shown.
void installAccessibleInterfaces();

/// From now on each widget shown for the first time gets the accessible description "id=" + objectName,
/// followed by a blank and its hint when it has one, so that automation finds it by a stable handle.
void installAccessibleIds();

/// The name a person hears for a control: its accessible name, else the caption of the label it is the buddy
/// of, else its group's title; for a label its own caption. Mnemonic '&' and a final ':' are left out.
QString spokenName(const QWidget* w);

} // namespace platform
