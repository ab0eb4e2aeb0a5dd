/*
 * Supplies the fixed texts for a player's stored injury byte, transfer status byte and skill
 * bytes. Lookup is by position, so inserting, removing or sorting entries would put wrong texts on
 * existing saves. The header's extern declarations also matter to the linker: without them these
 * namespace-scope constants would be local to this file.
 */
#include "savegame/core/PlayerLists.h"

namespace savegame {

// A text does not identify its byte: "a gashed leg" stands at 19 and 33, "a broken leg" at 21 and
// 34. A stored byte can reach 255, so an index needs a check against the size first.
const std::array<std::string_view, 78> kInjuries = {
    "none", "a cold", "the flu", "a virus", "food poisoning", "a twisted ankle", "a sprained ankle",
    "a damaged foot", "a stubbed toe", "a damaged heel", "a broken toe", "strained ankle ligaments",
    "a damaged achilles tendon", "torn ankle ligaments", "a broken ankle", "a broken foot", "a bruised shin",
    "a calf strain", "a torn calf muscle", "a gashed leg", "shin splints", "a broken leg", "a twisted knee",
    "strained knee ligaments", "a damaged knee cap", "damaged knee cartilage", "torn knee ligaments",
    "a damaged cruciate ligament", "a pulled hamstring", "a bruised thigh", "a thigh strain", "a torn hamstring",
    "a dead leg", "a gashed leg", "a broken leg", "a groin strain", "a torn groin muscle", "a hip injury",
    "a broken pelvis", "bruised ribs", "a chest injury", "a back strain", "fractured ribs", "broken ribs",
    "a slipped disk", "a damaged spine", "a stubbed finger", "a cut hand", "a broken finger", "a broken hand",
    "a sprained wrist", "a strained wrist", "a damaged elbow", "a fractured wrist", "a gashed arm",
    "a fractured arm", "a broken wrist", "a broken arm", "a damaged shoulder", "a dislocated shoulder",
    "a broken shoulder", "a strained neck", "a damaged neck", "a broken collarbone", "a bruised head",
    "a facial injury", "a gashed head", "a bruised jaw", "concussion", "a broken nose", "a fractured jaw",
    "a dislocated jaw", "a fractured cheekbone", "a broken cheekbone", "a broken jaw", "a fractured skull", "", ""};

// Bytes 0 to 5 have a text; operator[] does not check larger ones.
const std::array<std::string_view, 6> kTransferStatuses = {
    "Unknown", "Transfer listed by club", "Transfer listed by request", "Listed for loan", "On a free transfer",
    "Unavailable"};

// Entry i labels block byte 234 + i: "Adaptability" at 13 belongs to byte 247.
const std::array<std::string_view, 24> kSkillLabels = {
    "aggresion",     "ability",   "big occasion", "character",    "consistency", "creativity",
    "determination", "dirtyness", "dribbling",    "flair",        "heading",     "influence",
    "injury pron.",  "Adaptability", "off the ball", "pace",      "passing",     "positioning",
    "set pieces",    "shooting",  "stamina",      "strength",     "tackling",    "technique"};

} // namespace savegame
