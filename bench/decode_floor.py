#!/usr/bin/env python3
"""The floor that `tqtool dump` is measured against: a plain Python script that only decodes one kind of the
largest data set (make_demo --largest) into dicts of every field, texts converted from code page 1252, and
prints nothing but a count. Usage: decode_floor.py FOLDER players|teams|managers|histories

It knows just the layouts of that data set: split player files of version 48 (215-byte records after a
666-byte header), 1024-byte team records after 895 bytes, 248-byte manager records after 268 bytes, and
plhist98.bin with caps and goals.
"""
import os
import sys


def text(b):
    return b.split(b"\0", 1)[0].decode("cp1252", "replace")


def pair(b, at):
    return b[at] * 128 + b[at + 1]


def quad(b, at):
    return (b[at] << 21) + (b[at + 1] << 14) + (b[at + 2] << 7) + b[at + 3]


def records(path, header, size):
    with open(path, "rb") as f:
        data = f.read()
    for at in range(header, len(data), size):
        yield data[at:at + size]


PLAYER_BYTES = ["PlayerAggression", "PlayerBigOccasion", "PlayerCharacter", "PlayerConsistency",
                "PlayerCreativity", "PlayerDetermination", "PlayerDirtyness", "PlayerDribbling", "PlayerFlair",
                "PlayerHeading", "PlayerInfluence", "PlayerInjProneness", "PlayerIntelligence", "PlayerMarking",
                "PlayerOffTheBall", "PlayerPace", "PlayerPassing", "PlayerPositioning", "PlayerSetPieces",
                "PlayerShooting", "PlayerStamina", "PlayerStrength", "PlayerTackling", "PlayerTechnique"]
POSITIONS = ["PlayerGoalkeeper", "PlayerSweeper", "PlayerDefender", "PlayerAnchor", "PlayerMidfielder",
             "PlayerSupport", "PlayerAttacker", "PLayerRight", "PlayerLeft", "PlayerCenter"]


def players(folder):
    out = []
    for n in (1, 2, 3):
        for r in records(os.path.join(folder, "pldata%d.db1" % n), 666, 215):
            p = {"PlayerFileno": n, "PlayerFirstName": text(r[0:30]), "PlayerSecondName": text(r[30:65]),
                 "PlayerNation": text(r[65:100]), "PlayerCaps": r[100], "PlayerGoals": r[101],
                 "PlayerClub": text(r[102:137]), "PlayerBirthdate": text(r[139:152]), "PlayerAge": r[152],
                 "PlayerUnavailable": r[137], "PlayerDataSet": r[138]}
            for i, name in enumerate(POSITIONS):
                p[name] = r[153 + i]
            p["PlayerAbility"] = pair(r, 163) % 256
            p["PlayerPotential"] = pair(r, 165)
            p["PlayerReputation"] = pair(r, 167) % 256
            for i, name in enumerate(PLAYER_BYTES):
                p[name] = r[169 + i]
            p.update({"PlayerUID": 0, "PlayerDateJoined": "", "PlayerContractEnds": "", "PlayerAdaptability": 0})
            out.append(p)
    return out


LANGUAGES = 7


def teams(folder):
    out = []
    for r in records(os.path.join(folder, "tmdata.db1"), 895, 1024):
        b = 739
        t = {"TeamLongName": [text(r[4 + 105 * k:39 + 105 * k]) for k in range(LANGUAGES)],
             "TeamShortName": [text(r[39 + 105 * k:74 + 105 * k]) for k in range(LANGUAGES)],
             "TeamUID": quad(r, 0), "Under21": r[b + 275], "BTeam": r[b + 276], "Essential": r[b + 277],
             "TransferRecord": quad(r, b + 278),
             "TeamDescription": [text(r[74 + 105 * k:109 + 105 * k]) for k in range(LANGUAGES)],
             "TeamGender": [r[1021], r[1022], r[1023]],
             "TeamNation": text(r[b:b + 35]), "TeamRegion": text(r[b + 35:b + 70]), "TeamDeveloped": r[b + 70],
             "TeamXCoord": r[b + 71], "TeamYCoord": r[b + 72], "TeamMemberOfEec": r[b + 73],
             "TeamTCoef": quad(r, b + 74), "TeamCity": text(r[b + 78:b + 113]),
             "TeamStadium": text(r[b + 113:b + 148]), "TeamCapacity": quad(r, b + 148),
             "TeamSeating": quad(r, b + 152), "TeamFollowing": r[b + 156], "TeamStandard": r[b + 157],
             "TeamBlend": r[b + 158], "TeamFormation": text(r[b + 159:b + 169]),
             "TeamStyle": text(r[b + 169:b + 179]), "TeamHomeCol1": text(r[b + 179:b + 194]),
             "TeamHomeCol2": text(r[b + 194:b + 209]), "TeamAwayCol1": text(r[b + 209:b + 224]),
             "TeamAwayCol2": text(r[b + 224:b + 239]), "TeamDivision": text(r[b + 239:b + 254]),
             "TeamLastDiv": text(r[b + 254:b + 269]), "TeamLastPos": r[b + 269], "TeamCash": quad(r, b + 270),
             "TeamLeagueStd": r[b + 274], "TeamTransferSys": 0}
        out.append(t)
    return out


def managers(folder):
    out = []
    for r in records(os.path.join(folder, "mgdata.db1"), 268, 248):
        out.append({"ManagerFirstName": text(r[4:24]), "ManagerSecondName": text(r[24:59]),
                    "ManagerNation": text(r[59:94]), "ManagerYears": r[94], "ManagerFavoured": text(r[95:130]),
                    "ManagerAbility": pair(r, 130), "ManagerReputation": pair(r, 134),
                    "ManagerFormation": text(r[136:146]), "ManagerStyle": text(r[146:156]),
                    "ManagerManClub": text(r[156:191]), "ManagerAppClub": text(r[191:201]),
                    "ManagerManInt": text(r[201:236]), "ManagerAppInt": text(r[236:246]),
                    "ManagerPlayer": r[246], "ManagerUID": quad(r, 0), "ManagerJudgment": pair(r, 132) % 256,
                    "ManagerBoardConf": r[247]})
    return out


def histories(folder):
    with open(os.path.join(folder, "plhist98.bin"), "rb") as f:
        data = f.read()
    count = data[0] + 256 * data[1]
    at = 2

    def field():
        nonlocal at
        n = data[at]
        value = data[at + 1:at + 1 + n].decode("cp1252", "replace")
        at += 1 + n
        return value

    out = []
    for _ in range(count):
        h = {"HistoryName": field(), "HistoryNation": field(), "HistoryBirthdate": field(),
             "HistoryCaps": data[at], "HistoryGoals": data[at + 1]}
        at += 2
        seasons = []
        while data[at] != 255:
            season = data[at]
            at += 1
            club = field()
            if not club and seasons:
                club = seasons[-1]["Club"]
            seasons.append({"Season": season, "Club": club, "Appearances": data[at], "Goals": data[at + 1]})
            at += 2
        at += 1
        h["SeasonCount"] = len(seasons)
        h["Seasons"] = seasons
        out.append(h)
    return out


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in ("players", "teams", "managers", "histories"):
        sys.exit("usage: decode_floor.py FOLDER players|teams|managers|histories")
    print(len(globals()[sys.argv[2]](sys.argv[1])))
