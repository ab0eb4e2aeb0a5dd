/*
 * Builds a complete demo folder: team, player, manager and history files, then the exe image, the
 * save slots, the settings and a copied definition file. One Demo object makes the clubs first,
 * and everything later refers to them by their index in that list. Its methods draw from one
 * shared random generator, so the order of the calls is part of the result: moving or adding one
 * changes all data drawn after it. Histories also depend on the players, whose clubs are noted
 * down while they are made.
 */
#include "DemoFolder.h"

#include "ExeImage.h"
#include "Fixtures.h"
#include "SavegameSlot.h"
#include "ScriptedMessages.h"

#include "dbeditor/core/Settings.h"
#include "gamedata/DataError.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/TeamFile.h"

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace fixtures {

namespace {

using namespace gamedata;

// The demo is the first thing a user and every screenshot meets, so it reads like a real game's data: the
// clubs of the nine leagues the patcher edits, each in a city of its own country with a stadium named the
// way that country names them, squads of mostly home players with names of their country, managers for the
// clubs, and the histories of the players as they are now. Texts are code page 1252; everything comes from
// one seeded generator, so the demo is the same on every machine.

struct Country {
    // Also written as the nation of the country's clubs, players and managers, so these texts
    // agree across the files.
    const char* name;
    // A national team has this in its nation field, where a club has the country's name.
    const char* continent;
    const char* region; // one of the team page's regions
    const char* shortCode;
    // One entry per division, top division first. codes runs parallel to it and needs at least as
    // many entries, because a club's division number indexes both.
    std::vector<int> divisionSizes;
    std::vector<const char*> codes;
    // Taken in order by the clubs of all divisions together. England has 12 + 8 + 6 + 6 = 32 clubs
    // and 32 cities; with fewer cities than clubs the list would start again and a city would get
    // a second club.
    std::vector<const char*> cities;
    std::vector<const char*> clubPatterns; // %s stands for the city
    std::vector<const char*> stadiums;     // %s stands for a name of the pool below
    std::vector<const char*> stadiumNames;
    std::vector<const char*> firstNames;
    std::vector<const char*> lastNames;
};

// clang-format off
const std::vector<Country>& countries() {
    // Built on the first call and kept for the whole run, so references to its entries stay valid.
    // Some texts are split in two, as in "C\xE1" "diz", because a hex escape takes in every hex
    // digit that follows: unsplit, the d would become part of the escape. A letter that is no hex
    // digit, as the l in "M\xE1laga", needs no split.
    static const std::vector<Country> all = {
        {"England", "Europe", "Great Britain", "ENG", {12, 8, 6, 6}, {"EPR", "ED1", "ED2", "ED3"},
         {"Ashford", "Barnsbury", "Bradwell", "Castleton", "Chesterford", "Dunmore", "Eastleigh", "Fairhaven",
          "Greenbridge", "Hampton", "Kingsley", "Langford", "Marlow", "Newbury", "Oakham", "Penrith",
          "Redford", "Rochdale", "Sandown", "Shelford", "Stanton", "Thornbury", "Walsingham", "Wexford",
          "Whitby", "Winslow", "Yarborough", "Ashbourne", "Bexley", "Crawley", "Denby", "Harlow"},
         {"%s United", "%s City", "%s Town", "%s Rovers", "%s Athletic", "%s Wanderers", "%s Albion", "%s County"},
         {"%s Park", "%s Road", "%s Lane", "%s Ground"},
         {"Victoria", "Station", "Mill", "Church", "Castle", "King's", "Brook", "Valley", "Abbey", "Meadow"},
         {"David", "Gary", "Steve", "Paul", "Mark", "Lee", "Darren", "Ian", "Tony", "Neil", "Chris", "Andy",
          "Robbie", "Jamie", "Graham", "Stuart", "Richard", "Simon", "Jason", "Matthew", "Wayne", "Carl"},
         {"Walker", "Thompson", "Wright", "Hughes", "Cooper", "Barnes", "Fletcher", "Parker", "Shaw", "Holmes",
          "Pearce", "Dixon", "Booth", "Carr", "Lambert", "Marsh", "Whitfield", "Ashworth", "Harrison", "Turner",
          "Bennett", "Chapman", "Foster", "Gibson", "Hudson", "Kendall", "Lowe", "Morley"}},
        {"Italy", "Europe", "Italy", "ITA", {10, 8}, {"ISA", "ISB"},
         {"Torino", "Genova", "Bologna", "Firenze", "Bari", "Verona", "Parma", "Lecce", "Udine", "Bergamo",
          "Brescia", "Cagliari", "Perugia", "Piacenza", "Vicenza", "Salerno", "Ancona", "Cremona"},
         {"AC %s", "%s Calcio", "US %s", "AS %s"},
         {"Stadio %s"},
         {"Comunale", "Olimpico", "Garibaldi", "Marconi", "dei Pini", "Mazzini", "del Conero", "Renato Curi"},
         {"Alessandro", "Giuseppe", "Marco", "Luca", "Roberto", "Paolo", "Fabio", "Gianluca", "Stefano",
          "Massimo", "Francesco", "Andrea", "Daniele", "Antonio", "Giovanni", "Alberto", "Simone", "Enrico",
          "Davide", "Matteo"},
         {"Rossi", "Bianchi", "Ferrari", "Esposito", "Colombo", "Ricci", "Marino", "Greco", "Bruno", "Gallo",
          "Conti", "De Luca", "Mancini", "Costa", "Fontana", "Moretti", "Romano", "Galli", "Barbieri", "Lombardi",
          "Rinaldi", "Caruso", "Ferri", "Villa"}},
        {"Spain", "Europe", "Spain", "ESP", {10, 8}, {"SP1", "SP2"},
         {"Sevilla", "Valencia", "Zaragoza", "M\xE1laga", "Bilbao", "Oviedo", "Santander", "Vigo", "Salamanca",
          "C\xE1" "diz", "Logro\xF1o", "Valladolid", "M\xE9rida", "Albacete", "Toledo", "Huelva", "Le\xF3n", "Elche"},
         {"Real %s", "CD %s", "%s CF", "Atl\xE9tico %s", "UD %s"},
         {"Estadio %s"},
         {"Municipal", "La Rosaleda", "El Molin\xF3n", "Nuevo Colombino", "Los C\xE1rmenes", "La Romareda",
          "El Sardinero", "Bala\xED" "dos"},
         {"Jos\xE9", "Juan", "Antonio", "Fernando", "Ra\xFAl", "Iv\xE1n", "Sergio", "Miguel", "Alberto", "Javier",
          "Rafael", "Manuel", "\xC1ngel", "Luis", "Carlos", "Francisco", "Pablo", "Jorge", "\xD3scar", "Enrique"},
         {"Garc\xED" "a", "Mart\xEDnez", "L\xF3pez", "S\xE1nchez", "P\xE9rez", "G\xF3mez", "Fern\xE1ndez",
          "Ruiz", "D\xED" "az", "Moreno", "Mu\xF1oz", "Alonso", "Guti\xE9rrez", "Navarro", "Torres", "Pe\xF1" "a",
          "Romero", "Jim\xE9nez", "Herrera", "Castillo", "Ortega", "Ramos", "Serrano", "Delgado"}},
        {"Germany", "Europe", "Germany", "GER", {10, 8}, {"GD1", "GD2"},
         {"M\xFCnchen", "Hamburg", "K\xF6ln", "Dortmund", "Bremen", "Stuttgart", "D\xFCsseldorf", "N\xFCrnberg",
          "Hannover", "Leipzig", "Kiel", "Rostock", "Freiburg", "Mainz", "Bochum", "Kassel", "L\xFC" "beck",
          "Bielefeld"},
         {"FC %s", "SV %s", "VfB %s", "TSV %s", "Borussia %s", "Eintracht %s"},
         {"%sstadion", "Stadion am %s"},
         {"Wald", "See", "Berg", "Ring", "Markt", "Park", "Rhein", "Tor"},
         {"J\xFCrgen", "Thomas", "Michael", "Stefan", "Andreas", "Markus", "Oliver", "J\xF6rg", "Uwe", "Dieter",
          "Matthias", "Ralf", "Carsten", "Bernd", "Frank", "Holger", "Jens", "Heiko", "Sven", "Torsten"},
         {"M\xFCller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
          "Hoffmann", "Sch\xE4" "fer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Kr\xFCger", "Neumann", "Schwarz",
          "Zimmermann", "Braun", "Hartmann", "Lange", "Werner"}},
        {"France", "Europe", "France", "FRA", {10, 8}, {"FD1", "FD2"},
         {"Marseille", "Bordeaux", "Nantes", "Lyon", "Toulouse", "Lille", "Rennes", "Nice", "Strasbourg",
          "Montpellier", "Le Havre", "Auxerre", "Metz", "Lens", "Caen", "Nancy", "Sochaux", "Bastia"},
         {"Olympique %s", "FC %s", "AS %s", "Stade %s", "RC %s"},
         {"Stade %s"},
         {"Municipal", "de la Mosson", "L\xE9o Lagrange", "Jean Bouin", "du Moustoir", "de l'Abb\xE9 Deschamps",
          "Marcel Picot", "Bonal"},
         {"Fran\xE7ois", "\xC9ric", "Laurent", "Christophe", "Fr\xE9" "d\xE9ric", "St\xE9phane", "Olivier",
          "J\xE9r\xF4me", "Didier", "Thierry", "Patrice", "Nicolas", "Sylvain", "Beno\xEEt", "Pascal", "Alain",
          "Bruno", "S\xE9" "bastien", "C\xE9" "dric"},
         {"Martin", "Bernard", "Dubois", "Lef\xE8vre", "Moreau", "Laurent", "Girard", "Roux", "Fournier",
          "Mercier", "Blanc", "Gu\xE9rin", "Faure", "Chevalier", "Dupont", "Lemaire", "Bonnet", "Garnier",
          "Rousseau", "Perrin", "Morel", "Fontaine", "Marchand", "Vidal"}},
        {"Scotland", "Europe", "Great Britain", "SCO", {10, 8, 6, 6}, {"SPR", "SD1", "SD2", "SD3"},
         {"Aberdeen", "Dundee", "Inverness", "Perth", "Stirling", "Kilmarnock", "Motherwell", "Paisley",
          "Falkirk", "Ayr", "Greenock", "Dunfermline", "Kirkcaldy", "Arbroath", "Montrose", "Forfar", "Dumbarton",
          "Airdrie", "Hamilton", "Livingston", "Alloa", "Brechin", "Peterhead", "Elgin", "Stranraer",
          "Cowdenbeath", "Berwick", "Annan", "Clyde", "Leith"},
         {"%s", "%s Thistle", "%s Athletic", "%s United", "%s Rovers"},
         {"%s Park"},
         {"Rugby", "Firhill", "East End", "Somerset", "Station", "Glebe", "Central", "Links", "Gayfield",
          "Broomfield"},
         {"Alan", "Craig", "Colin", "Gordon", "Kenny", "Ally", "Stuart", "Duncan", "Scott", "Iain", "Derek",
          "Hamish", "Brian", "Graeme", "Neil", "Malcolm", "Ewan", "Fraser", "Gary", "Jim", "Ross", "Willie"},
         {"MacDonald", "Campbell", "Stewart", "Robertson", "McLeod", "Fraser", "Murray", "Ross", "Paterson",
          "Ferguson", "McKenzie", "Reid", "Sinclair", "Gillespie", "Anderson", "Brown", "Cameron", "Douglas",
          "Grant", "Hamilton", "Kerr", "Mackay", "McGregor", "Munro", "Nicol", "Shearer", "Wallace", "Wilson"}},
        {"Holland", "Europe", "Low Countries", "NED", {10, 8}, {"HD1", "HD2"},
         {"Rotterdam", "Utrecht", "Eindhoven", "Groningen", "Heerenveen", "Enschede", "Nijmegen", "Breda",
          "Tilburg", "Zwolle", "Arnhem", "Haarlem", "Leiden", "Maastricht", "Venlo", "Alkmaar", "Deventer",
          "Volendam"},
         {"FC %s", "%s", "Sparta %s", "VV %s", "SC %s"},
         {"Stadion %s"},
         {"De Kuip", "De Goffert", "Het Kasteel", "De Vliert", "Abe Lenstra", "De Adelaarshorst", "Oosterpark",
          "De Koel"},
         {"Jan", "Pieter", "Dani\xEBl", "Marco", "Frank", "Ronald", "Edwin", "Dennis", "Ruud", "Patrick",
          "Arjen", "Wim", "Kees", "Henk", "Johan", "Erik", "Michel", "Bert", "Rob", "Sander"},
         {"de Jong", "Jansen", "de Vries", "van den Berg", "Bakker", "Visser", "Smit", "Meijer", "de Boer",
          "Mulder", "Bos", "Vos", "Peters", "Hendriks", "van Dijk", "Dekker", "Brouwer", "de Groot", "Koster",
          "Prins", "Kok", "Jacobs", "Willems", "Huisman"}},
        {"Portugal", "Europe", "Southern Europe", "POR", {10, 8}, {"PD1", "PD2"},
         {"Porto", "Braga", "Coimbra", "Set\xFA" "bal", "Guimar\xE3" "es", "Faro", "Aveiro", "Leiria", "Viseu",
          "Chaves", "Amadora", "Famalic\xE3o", "Estoril", "Funchal", "Tondela", "Barcelos", "\xC9vora",
          "Portim\xE3o"},
         {"FC %s", "Sporting %s", "SC %s", "Uni\xE3o %s", "Desportivo %s"},
         {"Est\xE1" "dio %s"},
         {"Municipal", "do Bonfim", "da Mata Real", "do Mar", "Jos\xE9 Alvalade", "das Antas", "do Bessa",
          "Cidade"},
         {"Jo\xE3o", "Nuno", "Rui", "Pedro", "Paulo", "Jorge", "S\xE9rgio", "Ant\xF3nio", "Fernando", "Lu\xEDs",
          "Tiago", "Vasco", "Carlos", "Hugo", "Ricardo", "Miguel", "Bruno", "H\xE9lder", "V\xEDtor", "Manuel"},
         {"Silva", "Santos", "Ferreira", "Pereira", "Oliveira", "Costa", "Rodrigues", "Martins", "Gon\xE7" "alves",
          "Sousa", "Lopes", "Marques", "Ribeiro", "Concei\xE7\xE3o", "Carvalho", "Almeida", "Fernandes", "Mendes",
          "Nunes", "Cardoso", "Teixeira", "Moreira", "Correia", "Pinto"}},
        {"Belgium", "Europe", "Low Countries", "BEL", {10, 8}, {"BD1", "BD2"},
         {"Brugge", "Gent", "Li\xE8ge", "Charleroi", "Mechelen", "Lokeren", "Genk", "Lier", "Mons", "Namur",
          "Aalst", "Kortrijk", "Oostende", "Beveren", "Waregem", "Hasselt", "Tournai", "Seraing"},
         {"KV %s", "RSC %s", "Standard %s", "Cercle %s", "Sporting %s", "RFC %s"},
         {"Stade %s", "%sstadion"},
         {"du Pairay", "Jan Breydel", "Mambourg", "Achter de Kazerne", "Daknam", "Schiervelde", "du Tondreau",
          "Freethiel"},
         {"Marc", "Luc", "Philippe", "Vincent", "Bart", "Johan", "Gert", "Wim", "Jean-Fran\xE7ois", "Geert",
          "Dirk", "Yves", "Koen", "Didier", "Eric", "Stefaan", "Pascal", "Nico", "Tom", "Frank"},
         {"Peeters", "Janssens", "Maes", "Jacobs", "Mertens", "Willems", "Claes", "Goossens", "Wouters",
          "De Smet", "Dupont", "Lambert", "Dubois", "Lemaire", "Van Damme", "Hermans", "Smets", "Verhoeven",
          "Lenaerts", "Cools", "Michiels", "Leclercq", "Renard", "Declercq"}},
    };
    return all;
}

// Countries without a league in the demo: their national teams, and players abroad.
struct Abroad {
    // Used like a Country's name, but there are no cities, patterns or divisions here because no
    // clubs are made for these countries.
    const char* name;
    const char* continent;
    const char* region;
    std::vector<const char*> firstNames;
    std::vector<const char*> lastNames;
};
const std::vector<Abroad>& abroad() {
    // The same rule for hex escapes holds here: "\xD6" "berg" is split because b is a hex digit.
    static const std::vector<Abroad> all = {
        {"Denmark", "Europe", "Scandinavia", {"Michael", "Brian", "Peter", "S\xF8ren", "Jesper", "Morten", "Lars", "Claus"},
         {"Madsen", "Nielsen", "Jensen", "Hansen", "Larsen", "Poulsen", "Pedersen", "Rasmussen"}},
        {"Sweden", "Europe", "Scandinavia", {"Henrik", "Tomas", "Stefan", "Magnus", "Anders", "Bj\xF6rn", "Per", "Niklas"},
         {"Andersson", "Johansson", "\xD6" "berg", "Svensson", "Lindqvist", "Ekstr\xF6m", "Nilsson", "Karlsson"}},
        {"Norway", "Europe", "Scandinavia", {"Ole", "Tore", "Kjetil", "Ronny", "St\xE5le", "Erik", "Geir", "Espen"},
         {"Solberg", "Halvorsen", "Berg", "Johnsen", "R\xF8kke", "Dahl", "Lund", "Moen"}},
        {"Hungary", "Europe", "Central Europe",
         {"Zolt\xE1n", "Istv\xE1n", "L\xE1szl\xF3", "P\xE9ter", "G\xE1" "bor", "Tam\xE1s", "Attila"},
         {"Nagy", "Kov\xE1" "cs", "T\xF3th", "Szab\xF3", "Horv\xE1th", "Varga", "Kiss"}},
        {"Croatia", "Europe", "Balkan", {"Davor", "Zvonimir", "Robert", "Igor", "Aljo\x9A" "a", "Mario", "Ivan"},
         {"Horvat", "Novak", "Juri\x9A" "a", "Maras", "Perkovic", "Kne\x9E" "evic", "Vukovic"}},
        {"Brazil", "South America", "Brazil", {"Marcos", "Rodrigo", "Fl\xE1vio", "Cl\xE1udio", "Andr\xE9", "Fabio", "Leandro"},
         {"Da Silva", "Souza", "Lima", "Carvalho", "Ara\xFAjo", "Barbosa", "Santana"}},
        {"Argentina", "South America", "South America",
         {"Diego", "Mart\xEDn", "Ariel", "Claudio", "Hern\xE1n", "Pablo", "Gustavo", "Sergio"},
         {"Gonz\xE1lez", "Rodr\xEDguez", "Fern\xE1ndez", "Romero", "Su\xE1rez", "Sosa", "Acosta", "Ben\xEDtez"}},
        {"Nigeria", "Africa", "Central Africa", {"Sunday", "Emmanuel", "Daniel", "Victor", "Samuel", "Joseph", "Peter"},
         {"Okafor", "Adeyemi", "Eze", "Nwosu", "Okonkwo", "Bello", "Obi"}},
    };
    return all;
}
// clang-format on

std::string twoDigits(int n) {
    // Keeps the last two digits and pads with a zero: 6 gives "06", 98 gives "98". The number must
    // not be negative, or the characters would fall below '0'.
    return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10);
}

// Replaces the first %s by plain text search, not by printf, so a % in the value has no effect.
// Scotland's bare "%s" gives the city name itself, and a pattern without %s comes back unchanged.
std::string format(const char* pattern, const std::string& value) {
    std::string out(pattern);
    const auto at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, value);
    return out;
}

// Holds the generator and what the record makers share. makeClubs() has to run first, since the
// others walk clubs_, and players() before histories(). clubs_ must not change after that: team
// numbers and the club index of each player are positions in it.
class Demo {
  public:
    explicit Demo(std::uint32_t seed) : random_(seed) {}

    // Gives 0 to n - 1; n must be above 0, as the remainder by 0 is undefined. The plain remainder
    // is used with mt19937, whose sequence the standard fixes, while the standard distributions
    // may give other numbers with another library.
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    // Both ends are included: between(1, 28) is 1 + below(28). high must not be less than low.
    int between(int low, int high) { return low + below(high - low + 1); }
    // The list must not be empty, because below(0) would divide by zero. The result refers into
    // the list, so when a temporary list is passed it has to be used or copied within the same
    // statement, as the callers below do.
    template <class T> const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    struct Club {
        std::string name;
        std::string city;
        // Index into countries().
        std::size_t country;
        int division; // 0 = top
        // Counts from 0; clubTeam() adds 1 to make last season's position.
        int indexInDivision;
    };

    // Draws nothing from the generator, so names and divisions do not depend on the seed. The city
    // counter runs on across a country's divisions while the name patterns repeat. England's city
    // 12 is Marlow, the first club of the second division, and 12 % 8 = 4 picks "%s Athletic",
    // giving "Marlow Athletic".
    void makeClubs() {
        for (std::size_t c = 0; c < countries().size(); ++c) {
            const Country& country = countries()[c];
            std::size_t city = 0;
            for (std::size_t d = 0; d < country.divisionSizes.size(); ++d)
                for (int k = 0; k < country.divisionSizes[d]; ++k, ++city) {
                    const char* pattern = country.clubPatterns[city % country.clubPatterns.size()];
                    const std::string town = country.cities[city % country.cities.size()];
                    clubs_.push_back({format(pattern, town), town, c, static_cast<int>(d), k});
                }
        }
    }

    // Clubs come first, in the order of clubs_, then the national teams of the league countries
    // and of the others. Each team's UID is its position plus 1, so the 188 clubs have 1 to 188
    // and the 17 national teams follow from 189.
    std::vector<TeamRecord> teams(const TeamFormat& format) {
        std::vector<TeamRecord> out;
        for (std::size_t i = 0; i < clubs_.size(); ++i)
            out.push_back(clubTeam(clubs_[i], static_cast<int>(i)));
        // out.size() is read before the new team is added, so it is that team's own position.
        for (const Country& c : countries())
            out.push_back(nationalTeam(c.name, c.continent, c.region, out.size()));
        for (const Abroad& a : abroad())
            out.push_back(nationalTeam(a.name, a.continent, a.region, out.size()));
        // Each record goes through the file format and back, so the result holds what a reader of
        // this format would get from the file, including whatever the layout shortens or leaves
        // out.
        for (TeamRecord& t : out) {
            Bytes b(format.recordSize);
            WriteTeamRecord(t, format, b);
            t = ReadTeamRecord(b, format);
        }
        return out;
    }

    struct Person {
        std::string first, last, nation;
    };

    // Every player and manager has a name of his own, as in a real game's data (a history is found by it): a
    // name met before is drawn again.
    Person unique(const std::function<Person()>& draw) {
        // The last of 1001 draws is accepted even if the name is taken; without that limit a
        // used-up name pool would loop for ever.
        for (int attempt = 0;; ++attempt) {
            Person p = draw();
            // insert() reports whether the name was new and stores it in the same step. The nation
            // is not part of the key, so two people from different countries cannot share a name
            // either, nor can a player and a manager.
            if (used_.insert(p.first + " " + p.last).second || attempt == 1000) return p;
        }
    }

    // Each new attempt repeats the whole draw, the choice of country included, so a retry may
    // change the nation as well as the name.
    Person person(const Country& home) {
        return unique([&] { return anyone(home); });
    }

    // Mostly home players; one in six from another country of the demo.
    Person anyone(const Country& home) {
        // The braces evaluate their items from left to right, which fixes the order of the two
        // draws. In a function call's arguments that order would be up to the compiler.
        if (below(6) != 0) return {pick(home.firstNames), pick(home.lastNames), home.name};
        if (below(2) == 0) {
            // The draw covers all league countries, so it can also land on the home country again.
            const Country& other =
                countries()[static_cast<std::size_t>(below(static_cast<int>(countries().size())))];
            return {pick(other.firstNames), pick(other.lastNames), other.name};
        }
        const Abroad& other = abroad()[static_cast<std::size_t>(below(static_cast<int>(abroad().size())))];
        return {pick(other.firstNames), pick(other.lastNames), other.name};
    }

    // Players are grouped by club, perClub at a time. With 12 per club, index 25 is the second
    // player of the third club: 25 / 12 = 2, remainder 1. player() adds to clubOfPlayer_ in the
    // same order, so one index serves both lists.
    std::vector<PlayerRecord> players(int perClub) {
        std::vector<PlayerRecord> out;
        for (std::size_t c = 0; c < clubs_.size(); ++c)
            for (int k = 0; k < perClub; ++k)
                out.push_back(player(clubs_[c], k, static_cast<int>(out.size())));
        return out;
    }

    // Makes one manager per club in the order of clubs_, so his UID is the club's index plus 1,
    // the same number as the club's team.
    std::vector<ManagerRecord> managers() {
        std::vector<ManagerRecord> out;
        for (std::size_t c = 0; c < clubs_.size(); ++c) {
            const Club& club = clubs_[c];
            const Country& country = countries()[club.country];
            // Four in five are drawn from the home country outright. The rest go through person(),
            // where one draw in six looks elsewhere, so managers from abroad are far rarer than
            // such players.
            const Person p = below(5) == 0 ? person(country) : unique([&] {
                return Person{pick(country.firstNames), pick(country.lastNames), country.name};
            });
            ManagerRecord m;
            setText(m.ManagerFirstName, p.first);
            setText(m.ManagerSecondName, p.last);
            setText(m.ManagerNation, p.nation);
            m.ManagerYears = static_cast<std::uint8_t>(between(1, 9));
            // Drawn from all clubs of all countries, so it can be the manager's own club.
            setText(m.ManagerFavoured,
                    clubs_[static_cast<std::size_t>(below(static_cast<int>(clubs_.size())))].name);
            // Each division down costs 20 points of ability and 25 of reputation. In the fourth
            // division that leaves 90 to 130 and 45 to 105, so neither value falls below zero
            // before the cast to an unsigned type.
            m.ManagerAbility = static_cast<std::uint16_t>(between(150, 190) - 20 * club.division);
            m.ManagerReputation = static_cast<std::uint16_t>(between(120, 180) - 25 * club.division);
            setText(m.ManagerFormation,
                    pick(std::vector<const char*>{"442N", "433N", "352N", "442D", "451D"}));
            setText(m.ManagerStyle, pick(std::vector<const char*>{"CONT", "PASS", "DRCT", "LONG"}));
            setText(m.ManagerManClub, club.name);
            // Month and year of his appointment, counted back from 97: three years at the club
            // give 94, for example "08.94".
            setText(m.ManagerAppClub, twoDigits(between(6, 12)) + "." + twoDigits(97 - m.ManagerYears));
            m.ManagerPlayer = static_cast<std::uint8_t>(below(3) == 0);
            m.ManagerUID = static_cast<std::int32_t>(c + 1);
            m.ManagerJudgment = static_cast<std::uint8_t>(between(80, 180));
            m.ManagerBoardConf = static_cast<std::uint8_t>(between(30, 90));
            out.push_back(m);
        }
        return out;
    }

    // Each history is a player's: name, nation, birth date and caps as the player has them, the seasons from
    // his eighteenth year, the last of them at his present club.
    std::vector<HistoryRecord> histories(const std::vector<PlayerRecord>& players, std::size_t count) {
        std::vector<HistoryRecord> out;
        // players must be the list that players() returned, in the same order, because i also
        // indexes clubOfPlayer_. The walk stops at count histories, so these belong to the clubs
        // at the front of the list.
        for (std::size_t i = 0; i < players.size() && out.size() < count; ++i) {
            const PlayerRecord& p = players[i];
            if (p.PlayerAge < 20) continue; // too young to have a history yet
            HistoryRecord h;
            // The history file's form of the name: second name first, then a comma without a
            // space.
            setText(h.HistoryName,
                    std::string(textOf(p.PlayerSecondName)) + "," + std::string(textOf(p.PlayerFirstName)));
            setText(h.HistoryNation, textOf(p.PlayerNation));
            setText(h.HistoryBirthdate, textOf(p.PlayerBirthdate));
            h.HistoryCaps = p.PlayerCaps;
            h.HistoryGoals = p.PlayerGoals;
            // A player of 20 gets two seasons and one of 35 gets 17, unless kMaxSeasons is lower.
            const int seasons = std::min(p.PlayerAge - 18, kMaxSeasons);
            const std::size_t home = clubOfPlayer_[i];
            std::string club = clubs_[home].name;
            const bool scorer = p.PlayerAttacker == 2;
            int atThisClub = between(1, 4);
            // Runs from the newest season to the oldest, because the present club is the known end
            // of the career. The first pass gives season 96, the next 95; a player of 20 has just
            // these two.
            for (int s = seasons - 1; s >= 0; --s) {
                SeasonEntry e;
                e.Season = static_cast<std::uint8_t>(96 - (seasons - 1 - s));
                // The test reads the count before lowering it, so a starting value of 1 keeps the
                // present club for one season. A club drawn here already gets the current season
                // before its count starts, so earlier spells last 2 to 5 seasons, against 1 to 4
                // for the present one.
                if (atThisClub-- == 0) {
                    // The draw may return the same club again, which joins two spells into a
                    // longer one.
                    club = clubs_[static_cast<std::size_t>(sameCountryClub(clubs_[home].country))].name;
                    atThisClub = between(1, 4);
                }
                setText(e.Club, club);
                e.Appearances = static_cast<std::uint8_t>(between(8, 40));
                e.Goals = static_cast<std::uint8_t>(scorer ? between(2, 20) : between(0, 4));
                h.Seasons.push_back(e);
            }
            // The seasons were collected newest first; the record lists them oldest first.
            std::reverse(h.Seasons.begin(), h.Seasons.end());
            out.push_back(std::move(h));
        }
        return out;
    }

  private:
    // Collects the indexes of the country's clubs and picks one. The country has to have a club,
    // since pick() cannot take an empty list; the caller passes the country of an existing club,
    // so there is at least one.
    int sameCountryClub(std::size_t country) {
        std::vector<int> candidates;
        for (std::size_t c = 0; c < clubs_.size(); ++c)
            if (clubs_[c].country == country) candidates.push_back(static_cast<int>(c));
        return pick(candidates);
    }

    // number is the club's index in clubs_. Money, crowd and quality figures fall with the
    // division, which counts from 0, so the amounts divide by division + 1.
    TeamRecord clubTeam(const Club& club, int number) {
        const Country& country = countries()[club.country];
        TeamRecord t;
        for (int k = 0; k < kLanguages; ++k) {
            setText(t.TeamLongName[k], club.name);
            // Cuts at 15 bytes: "Dunfermline Thistle" becomes "Dunfermline Thi". In code page 1252
            // a character is one byte, so no character is cut in half.
            setText(t.TeamShortName[k], club.name.substr(0, 15));
            setText(t.TeamDescription[k], "Founded in " + std::to_string(between(1867, 1930)));
        }
        t.TeamGender = {static_cast<std::uint8_t>(below(2)), static_cast<std::uint8_t>(below(2)),
                        static_cast<std::uint8_t>(below(2))};
        t.TeamUID = number + 1;
        t.Essential = static_cast<std::uint8_t>(club.division == 0);
        // Multiplied before dividing, to keep the precision: at most 6000000 in the top division
        // and 1500000 in the fourth.
        t.TransferRecord = between(1, 60) * 100000 / (club.division + 1);
        setText(t.TeamNation, country.name);
        setText(t.TeamRegion, country.region);
        t.TeamDeveloped = static_cast<std::uint8_t>(between(2, 3));
        t.TeamXCoord = static_cast<std::uint8_t>(below(256));
        t.TeamYCoord = static_cast<std::uint8_t>(below(256));
        t.TeamMemberOfEec = 1;
        setText(t.TeamCity, club.city);
        setText(t.TeamStadium, format(pick(country.stadiums), pick(country.stadiumNames)));
        // From 30000 to 70000 places in the top division, and a quarter of that in the fourth.
        t.TeamCapacity = between(60, 140) * 500 / (club.division + 1);
        // The percentage is applied before dividing by 100; between(40, 100) / 100 on its own
        // would be 0 for nearly every draw in whole numbers.
        t.TeamSeating = t.TeamCapacity * between(40, 100) / 100;
        t.TeamFollowing = static_cast<std::uint8_t>(between(60, 120) / (club.division + 1));
        // The fourth division loses 9 points, leaving 5 to 11. The floor of 1 takes effect only if
        // more divisions or a wider range are added.
        t.TeamStandard = static_cast<std::uint8_t>(std::max(1, between(14, 20) - 3 * club.division));
        t.TeamBlend = static_cast<std::uint8_t>(between(8, 20));
        setText(t.TeamFormation,
                pick(std::vector<const char*>{"442N", "433N", "352N", "442D", "451D", "532N"}));
        setText(t.TeamStyle, pick(std::vector<const char*>{"CONT", "PASS", "DRCT", "LONG"}));
        static const std::vector<const char*> kColours = {"RED", "DRED", "WHI", "BLU", "DBLU", "LBLU",
                                                          "BLA", "GRN",  "YEL", "ORA", "PUR",  "WIN"};
        // The first colour of the home kit becomes the second of the away kit. The away shirt is
        // white, or blue for a club that plays at home in white, so the two first colours differ.
        const char* home = pick(kColours);
        setText(t.TeamHomeCol1, home);
        setText(t.TeamHomeCol2, below(2) ? "WHI" : "BLA");
        // The std::string makes this compare the text; comparing two char pointers would compare
        // addresses.
        setText(t.TeamAwayCol1, std::string(home) == "WHI" ? "BLU" : "WHI");
        setText(t.TeamAwayCol2, home);
        // Last season's division is the same as the present one, so no club counts as promoted or
        // relegated.
        setText(t.TeamDivision, country.codes[static_cast<std::size_t>(club.division)]);
        setText(t.TeamLastDiv, country.codes[static_cast<std::size_t>(club.division)]);
        t.TeamLastPos = static_cast<std::uint8_t>(club.indexInDivision + 1);
        // Cash is stored in thousands; the editor takes 0 to 163000000.
        t.TeamCash = between(2, 120) * 1000 / (club.division + 1);
        // Lowest case is 20 - 12 - 2 = 6 in the fourth division, so here too the floor of 1 is
        // only a guard.
        t.TeamLeagueStd = static_cast<std::uint8_t>(std::max(1, 20 - 4 * club.division - below(3)));
        t.TeamTransferSys = 1;
        return t;
    }

    // number is the team's position in the whole list, after all the clubs, so its UID continues
    // theirs. No division, cash or league standard is set; those fields keep what a new TeamRecord
    // holds.
    TeamRecord nationalTeam(const char* name, const char* continent, const char* region, std::size_t number) {
        TeamRecord t;
        for (int k = 0; k < kLanguages; ++k) {
            setText(t.TeamLongName[k], name);
            setText(t.TeamShortName[k], name);
            setText(t.TeamDescription[k], std::string("National team of ") + name);
        }
        t.TeamUID = static_cast<std::int32_t>(number + 1);
        // The continent goes where a club has its country; the country's name is in the team names
        // above.
        setText(t.TeamNation, continent);
        setText(t.TeamRegion, region);
        t.TeamDeveloped = 3;
        t.TeamTCoef = between(20000, 160000);
        setText(t.TeamCity, "");
        setText(t.TeamStadium, "National Stadium");
        t.TeamCapacity = between(40, 90) * 1000;
        // All places are seats, unlike at the clubs, where 40 to 100 percent are.
        t.TeamSeating = t.TeamCapacity;
        t.TeamStandard = static_cast<std::uint8_t>(between(12, 20));
        t.TeamBlend = static_cast<std::uint8_t>(between(10, 20));
        setText(t.TeamFormation, "442N");
        setText(t.TeamStyle, "PASS");
        setText(t.TeamHomeCol1, "WHI");
        setText(t.TeamHomeCol2, "BLU");
        setText(t.TeamAwayCol1, "RED");
        setText(t.TeamAwayCol2, "WHI");
        return t;
    }

    // Two keepers a squad, then defenders, midfielders and forwards; ability by division, never above
    // potential, which young players have room to grow into.
    PlayerRecord player(const Club& club, int k, int number) {
        const Country& country = countries()[club.country];
        const Person who = person(country);
        PlayerRecord p;
        p.PlayerFileno = 1;
        setText(p.PlayerFirstName, who.first);
        setText(p.PlayerSecondName, who.last);
        setText(p.PlayerNation, who.nation);
        setText(p.PlayerClub, club.name);
        // The age decides much of what follows: birth year, ability, room to grow, caps and the
        // earliest joining date.
        const int age = between(17, 35);
        p.PlayerAge = static_cast<std::uint8_t>(age);
        // Days stop at 28, so each one exists in every month. The year is 97 less the age: 80 for
        // a player of 17, 62 for one of 35.
        setText(p.PlayerBirthdate,
                twoDigits(between(1, 28)) + "." + twoDigits(between(1, 12)) + "." + twoDigits(97 - age));
        // k is the place in the squad. With 12 players this gives two keepers, four defenders,
        // four midfielders and two forwards; any further players would be forwards.
        const int role = k < 2 ? 0 : k < 6 ? 1 : k < 10 ? 2 : 3; // keeper, defence, midfield, attack
        // Indexes seven single-byte members through the first one, so they have to stay next to
        // each other in this order in PlayerRecord. A member put between them would shift the
        // values.
        std::uint8_t* positions = &p.PlayerGoalkeeper;           // GK, SW, D, AN, M, SU, A
        positions[0] = role == 0 ? 2 : 0;
        // A role's main position gets 2. Defenders and midfielders may get a second position from
        // the draws below, and keepers get none.
        positions[2] = role == 1 ? 2 : role == 2 ? static_cast<std::uint8_t>(below(2)) : 0;
        positions[1] = role == 1 && below(3) == 0 ? 1 : 0;
        positions[3] = role == 2 && below(3) == 0 ? 2 : 0;
        positions[4] = role == 2 ? 2 : role == 3 ? static_cast<std::uint8_t>(below(2)) : 0;
        positions[5] = role == 3 && below(2) == 0 ? 2 : 0;
        positions[6] = role == 3 ? 2 : 0;
        const int side = below(3);
        p.PLayerRight = side == 0 ? 2 : 0;
        p.PlayerLeft = side == 1 ? 2 : 0;
        // Keepers are always fully central, even if the draw above also gave them a side. An
        // outfield player with a side still gets 1 here.
        p.PlayerCenter = side == 2 || role == 0 ? 2 : 1;
        // Top division players of 20 or more get 110 to 185. A teenager in the fourth division can
        // come to 110 - 75 - 30 = 5, which the lower bound raises to 30.
        const int ability = std::clamp(between(110, 185) - 25 * club.division - (age < 20 ? 30 : 0), 30, 200);
        // Under 21 there are 20 to 60 points to grow, up to 25 there may be none, and from 26 on
        // ability and potential are equal.
        const int room = age < 21 ? between(20, 60) : age < 26 ? between(0, 25) : 0;
        p.PlayerAbility = static_cast<std::uint8_t>(ability);
        // Ability is at most 185, so capping the sum at 200 cannot push potential below it.
        p.PlayerPotential = std::min(200, ability + room);
        p.PlayerReputation = static_cast<std::uint8_t>(std::clamp(ability - 20 + between(0, 30), 1, 200));
        // Two bytes in a row starting at PlayerAggression, drawn without regard to ability.
        std::uint8_t* ratings = &p.PlayerAggression;
        for (int r = 0; r < 2; ++r)
            ratings[r] = static_cast<std::uint8_t>(between(5, 20));
        // The 22 bytes from PlayerCharacter on follow ability: 185 / 12 = 15 gives 11 to 19, while
        // 30 / 12 = 2 could give -2 and is raised to 1. Like the positions, they must stay
        // consecutive in the record.
        std::uint8_t* more = &p.PlayerCharacter;
        for (int r = 0; r < 22; ++r)
            more[r] = static_cast<std::uint8_t>(std::clamp(ability / 12 + between(-4, 4), 1, 20));
        // The second division reaches 160 at most and the third 135, so internationals come from
        // the top two divisions.
        const bool international = ability > 150 && age > 21;
        // The limit grows by three caps a year: 6 at the age of 22, 45 at 35.
        p.PlayerCaps = static_cast<std::uint8_t>(international ? between(1, 3 * (age - 20)) : 0);
        // A forward has at most one goal for every two caps: 6 caps allow 0 to 3. Others have 0 to
        // 2, and a player without caps has none.
        p.PlayerGoals = static_cast<std::uint8_t>(p.PlayerCaps == 0 ? 0
                                                  : role == 3       ? below(p.PlayerCaps / 2 + 1)
                                                                    : below(3));
        p.PlayerUID = number + 1;
        // The lower limit is the year he turned 17, but not before 90: a player of 17 joined in
        // 97, one of 20 in 94 or later, one of 24 or more in 90 or later.
        setText(p.PlayerDateJoined,
                twoDigits(between(6, 9)) + "." + twoDigits(between(std::max(90, 97 - (age - 17)), 97)));
        // June of 98 to 101; the remainder turns 100 and 101 into "00" and "01".
        setText(p.PlayerContractEnds, twoDigits(6) + "." + twoDigits(between(98, 101) % 100));
        p.PlayerAdaptability = static_cast<std::uint8_t>(between(5, 20));
        // Gets the club's index from its address, so club must refer to an element of clubs_
        // itself. With a copy of the club the subtraction would be meaningless.
        clubOfPlayer_.push_back(static_cast<std::size_t>(&club - clubs_.data()));
        return p;
    }

    std::mt19937 random_;
    // Full names given out so far, shared by players and managers for the life of the object.
    std::set<std::string> used_;
    std::vector<Club> clubs_;
    // For each player, by his index in players(), the index of his club in clubs_.
    std::vector<std::size_t> clubOfPlayer_;
};

} // namespace

// Creates the folder if needed and leaves it alone if it exists; the copy at the end replaces an
// earlier one, where copy_file would otherwise throw. The Demo calls below must keep their order,
// as each starts from where the one before left the generator.
void writeDemoFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const DataSetSpec layouts = demoLayouts(0, 0, 0, 0);
    Demo demo(1998);
    demo.makeClubs();
    writeBytes(folder / "tmdata.db1", teamFileBytes(*layouts.teams, demo.teams(*layouts.teams)));
    // 188 clubs with 12 players each make 2256 players. The list is kept in a variable because the
    // histories are made from these same players.
    std::vector<PlayerRecord> players = demo.players(12);
    writeBytes(folder / "players.db1", playerFileBytes(*layouts.players, 1, players));
    writeBytes(folder / "mgdata.db1", managerFileBytes(*layouts.managers, demo.managers()));
    // Stops at 900 histories, so many players have none.
    writeBytes(folder / "plhist98.bin", encodeHistories(demo.histories(players, 900), true));
    // The enhanced editor edits the 776-byte multilingual teams (format mark 44); the other programs read the
    // 1024-byte tmdata.db1 above, so these have a folder of their own.
    const TeamFormat enhanced = teamFormat(776);
    std::filesystem::create_directories(folder / kEnhancedTeamsFolder);
    // The teams are drawn a second time from the generator's present state: names, cities,
    // divisions and UIDs match the first file, while drawn values such as capacity and cash
    // differ. It comes after the other data files so that it does not alter them.
    writeBytes(folder / kEnhancedTeamsFolder / "tmdata.db1", teamFileBytes(enhanced, demo.teams(enhanced)));
    writeExeImage(folder);
    writeDemoSlots(folder);
    writeDemoSettings(folder);
    // The database editor reads the wizard's player types from its current folder, which is the demo folder.
    std::filesystem::copy_file(TQ_PCWIZARD_DEF, folder / "pcwizard.def",
                               std::filesystem::copy_options::overwrite_existing);
}

void writeDemoSettings(const std::filesystem::path& folder) {
    // The database editor runs in the demo folder and offers that folder, with the continent names of the
    // English edition so that national teams can be applied.
    dbeditor::Settings settings;
    settings.LanguageReplacements = {"Europe", "Africa", "Asia", "Oceania", "South America", "CONCACAF"};
    // Stored as an absolute path without "." or ".." parts, because a relative one would change
    // its meaning with the program's current folder.
    settings.paths.add(
        dbeditor::withTrailingSeparator(std::filesystem::absolute(folder).lexically_normal().string()));
    settings.DefaultPathIndex = 1;
    // Collects the messages instead of showing them, so that the text of a failed save can go into
    // the exception below.
    ScriptedMessages messages;
    if (!dbeditor::SaveSettings(folder / dbeditor::kSettingsFileName, settings, messages))
        throw gamedata::DataError(messages.last().text);
}

} // namespace fixtures
