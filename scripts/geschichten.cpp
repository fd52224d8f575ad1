/*
 * Holds the story texts and the tints for their times of day as two constant tables that other
 * code looks up by key. A sequence's `tageszeit` words are themselves keys of the second table, so
 * a line leads from its text to a colour factor without any further mapping. Keys, texts and
 * figure names are views of string literals, which live as long as the program, so a view taken
 * from a line stays valid. The maps and vectors are built during static initialisation, so code
 * that runs before main in another source file must not count on finding them filled.
 */
#include "scripts/geschichten.h"

// Sorted by key; the journey's order is the station table's.
const std::map<std::string_view, std::vector<GeschichtenZeile>, std::less<>> GESCHICHTEN = {
    {"seq01",
     {
         {"Es ist Frühling im Märchenwald. Die Blumen blühen, und die Vögel kommen aus dem "
          "warmen Süden zurück.",
          "morgen",
          {}},
         {"Nur der kleine Pips sitzt ganz allein am alten Schwalbennest. Er wartet auf seine "
          "Freundin Silli.",
          "morgen",
          {"pips"}},
         {"Pips wartet und wartet, aber Silli kommt nicht. „Hat sie mich vergessen?“, piepst er "
          "traurig.",
          "nachmittag",
          {"pips"}},
         {"Wimsel setzt sich zu ihm und streicht ihm sanft über die Federn. „Silli vergisst dich "
          "bestimmt nicht“, sagt sie.",
          "nachmittag",
          {"wimsel", "pips"}},
         {"Am Abend kommt die Fee Liora vorbei. „Die Schwalben fliegen im Winter weit in den "
          "Süden“, erzählt sie. „Vielleicht ist Silli noch dort.“",
          "abend",
          {"liora", "wimsel", "pips"}},
         {"In der Nacht schaut Wimsel lange zu den Sternen hinauf. „Wir fliegen in den Süden, "
          "Pips“, sagt sie. „Wir suchen Silli!“",
          "nacht",
          {"wimsel", "pips"}},
     }},
    {"seq02",
     {
         {"Endlich ist das Luftschiff fertig: eine Nussschale unter einer riesigen Pusteblume. "
          "„Das habt ihr toll gemacht!“, lobt Liora.",
          "morgen",
          {"wimsel", "liora"}},
         {"Wimsel klettert in die Nussschale. Ein warmer Wind weht, und das Luftschiff schwebt "
          "langsam nach oben.",
          "morgen",
          {"wimsel"}},
         {"Pips sitzt noch auf dem Nest. Die Reise ist so weit, und er hat ein bisschen Angst.",
          "morgen",
          {"pips"}},
         {"Doch dann breitet Pips die Flügel aus und fliegt dem Luftschiff hinterher. „Wimsel, "
          "warte auf mich!“, ruft er.",
          "morgen",
          {"pips", "wimsel"}},
     }},
    {"seq03",
     {
         {"Oben auf dem Pass liegt tiefer Schnee. Da entdeckt Wimsel eine kleine Feder. „Die ist "
          "von einer Schwalbe!“, ruft Murmi.",
          "morgen",
          {"wimsel", "pips", "murmi"}},
         {"Pips hält die Feder ganz fest. „Silli war hier“, flüstert er. „Ich kann es spüren.“",
          "morgen",
          {"pips", "wimsel"}},
         {"Am Nachmittag kommt das Luftschiff und holt alle ab, auch Murmi. Nun geht die Reise "
          "weiter bis ans Meer.",
          "nachmittag",
          {"wimsel", "pips", "murmi"}},
     }},
    {"seq04",
     {
         {"Die kleinen Schildkröten krabbeln über den Sand, eine nach der anderen. Alle kommen "
          "sicher ins Meer, und Karla ist so froh!",
          "nacht",
          {"wimsel", "pips", "karla"}},
         {"Da landet eine Schwalbe neben Wimsel und Pips im Sand. Sie ist ganz müde von ihrem "
          "langen Flug.",
          "nacht",
          {"wimsel", "pips", "schwalbe"}},
         {"„Unser Schwarm steckt im Süden fest“, erzählt die Schwalbe. „Dort ist alles trocken, "
          "und es gibt kein Wasser mehr.“",
          "nacht",
          {"schwalbe", "pips"}},
         {"Am Morgen fliegt die Schwalbe mit ihnen weiter. „Ich zeige euch den Weg“, sagt sie.",
          "morgen",
          {"wimsel", "pips", "schwalbe"}},
     }},
    {"seq05",
     {
         {"Alle helfen mit, und endlich sprudelt die Quelle wieder! Die Oase wird grün, und die "
          "Palmen strecken sich zur Sonne.",
          "morgen",
          {"wimsel", "fenni", "murmi"}},
         {"Am Abend sitzen alle gemütlich am Lagerfeuer. Dora kaut zufrieden, und die Schwalbe "
          "wärmt ihre Federn.",
          "abend",
          {"dora", "schwalbe"}},
         {"Dann zeigt die Schwalbe nach Süden. „Dort hinten liegt die Savanne“, sagt sie. „Da "
          "wartet unser Schwarm.“",
          "nacht",
          {"wimsel", "pips", "schwalbe"}},
     }},
    {"seq06",
     {
         {"Ganz oben im Schilf sitzt eine kleine Schwalbe. „Silli!“, ruft Pips und fliegt zu ihr, "
          "so schnell er kann.",
          "nachmittag",
          {"pips", "silli", "wimsel"}},
         {"Am Abend ziehen dicke Wolken auf, und dann regnet es endlich. Elo trompetet vor "
          "Freude.",
          "abend",
          {"elo", "wimsel", "pips"}},
         {"Der Regen macht das trockene Schilf wieder grün. Die müden Schwalben trinken und "
          "werden munter.",
          "abend",
          {"wimsel", "elo", "silli"}},
         {"Am Morgen steigt der ganze Schwalbenschwarm in den Himmel. Silli und Pips fliegen ganz "
          "vorne.",
          "morgen",
          {"silli", "pips"}},
         {"Am Abend feiern alle ein großes Fest am Wasser. Sie lachen, singen und tanzen, bis die "
          "Sterne kommen.",
          "abend",
          {"wimsel", "pips", "silli"}},
     }},
    {"seq07",
     {
         {"Das Luftschiff fliegt über das Meer nach Hause. An Bord liegen Wimsels Schätze von der "
          "langen Reise.",
          "abend",
          {"wimsel", "pips", "silli"}},
         {"Da ziehen dunkle Wolken auf. „Oh nein, gleich kommt ein Sturm!“, ruft Pips.",
          "abend",
          {"pips", "silli", "wimsel"}},
         {"Die müden Schwalben landen auf dem Luftschiff, um sich auszuruhen. Doch das Schiff "
          "wird immer schwerer und sinkt tiefer und tiefer.",
          "nacht",
          {"wimsel", "pips"}},
     }},
    {"seq08",
     {
         {"Der Sturm heult, und das Luftschiff sinkt immer weiter. „Wir sind zu schwer!“, ruft "
          "Silli.",
          "nacht",
          {"wimsel", "silli"}},
         {"Da lässt Wimsel ihre Schätze ins Meer fallen, einen nach dem anderen. Nur ihr "
          "Reisetagebuch hält sie fest.",
          "nacht",
          {"wimsel", "silli"}},
         {"Pips fliegt mutig voraus und führt den Schwarm durch den Sturm. „Bleibt dicht bei "
          "mir!“, ruft er.",
          "nacht",
          {"pips", "wimsel"}},
         {"Am Morgen hört der Sturm endlich auf. Vor ihnen steht ein Leuchtturm, und die Sonne "
          "kommt hervor.",
          "morgen",
          {"wimsel", "pips", "silli"}},
     }},
    {"seq09",
     {
         {"Mit Lehm aus der Pfütze bauen die Schwalben ein neues Nest. Wimsel, Pips und Liora "
          "schauen zu und staunen.",
          "morgen",
          {"wimsel", "pips", "liora"}},
         {"Im Sommer piepsen vier kleine Schwalben im Nest. Silli ist sehr stolz, und Pips passt "
          "gut auf die Kleinen auf.",
          "nachmittag",
          {"silli", "pips"}},
         {"Am Abend liest Wimsel in ihrem Reisetagebuch. Sie denkt an all die Freunde von der "
          "großen Reise.",
          "abend",
          {"wimsel"}},
         {"„Weißt du noch, wie winzig Karlas Kinder waren?“, fragt Pips. Wimsel lacht: „Und du "
          "warst auch mal so klein!“",
          "nachmittag",
          {"wimsel", "pips"}},
         {"Und du? Vielleicht machst du im Garten auch eine kleine Lehmpfütze. Dann finden die "
          "Schwalben Lehm für ihre Nester!",
          "morgen",
          {"wimsel", "pips"}},
     }},
    {"seq10",
     {
         {"Pips bringt die kleine verlorene Schwalbe zu ihrer Mama. Die beiden kuscheln sich ganz "
          "fest aneinander.",
          "morgen",
          {"pips"}},
         {"Karla hilft Wimsel, das Luftschiff zu flicken. Bald ist es wieder ganz heil.",
          "morgen",
          {"wimsel", "karla"}},
         {"Dann fliegen alle nach Norden, zu Murmis Bergen. „Ich freue mich so auf mein "
          "Zuhause“, sagt Murmi.",
          "nachmittag",
          {"murmi", "wimsel", "pips"}},
     }},
    {"seq11",
     {
         {"Murmi ist endlich wieder zu Hause bei seiner Familie. Seine Kinder kuscheln sich an ihn "
          "und quieken vor Freude.",
          "abend",
          {"murmi", "wimsel", "pips"}},
         {"In der Nacht liegen Wimsel und Murmi im weichen Heu. Sie zählen die Sterne: eins, zwei, "
          "drei … bis ihnen die Augen zufallen.",
          "nacht",
          {"wimsel", "murmi"}},
     }},
    {"seq12",
     {
         {"Auf der Bergwiese pfeift es laut. Ein Murmeltier schaut aus seinem Loch und ruft: "
          "„Hallo, ich bin Murmi!“",
          "morgen",
          {"wimsel", "pips", "murmi"}},
         {"„Über diese steilen Hügel kommt ihr nicht“, sagt Murmi. „Aber ich kenne einen Weg unten "
          "durch die Erde.“",
          "morgen",
          {"murmi", "wimsel"}},
     }},
    {"seq13",
     {
         {"Die Meeresschildkröte Karla zeigt Wimsel die Seegraswiese unter Wasser. Dort hängen "
          "alte Netze, und überall liegt Müll.",
          "nachmittag",
          {"karla", "wimsel"}},
         {"Der Nebelkobold pustet eine Luftblase um Wimsel herum. Darin kann sie atmen und "
          "tauchen. „Sei vorsichtig!“, ruft Pips.",
          "nachmittag",
          {"wimsel", "pips"}},
     }},
    {"seq14",
     {
         {"Am Abend bringt Karla die Freunde an den Strand. Tief im warmen Sand liegt ihr Nest "
          "mit vielen Eiern.",
          "abend",
          {"karla", "wimsel", "pips"}},
         {"„Heute Nacht schlüpfen meine Kinder“, sagt Karla leise. „Dann müssen sie ganz allein "
          "den Weg ins Meer finden.“",
          "nacht",
          {"karla", "wimsel"}},
     }},
    {"seq15",
     {
         {"Bei Sonnenuntergang reitet Wimsel auf dem Dromedar Dora über die Dünen. Der Sand "
          "leuchtet rot und golden.",
          "abend",
          {"wimsel", "dora"}},
         {"Die Nacht in der Wüste ist kalt. Da schaut ein Wüstenfuchs mit riesigen Ohren aus "
          "einem Loch im Sand. Das ist Fenni.",
          "nacht",
          {"wimsel", "fenni"}},
     }},
    {"seq16",
     {
         {"Im ersten Morgenlicht läuft Fenni voraus. „Kommt mit, ich bringe euch zur Oase!“, ruft "
          "sie.",
          "morgen",
          {"fenni", "dora", "wimsel"}},
         {"Aber die Oase trocknet aus. Die Palmen lassen die Blätter hängen, und aus der Quelle "
          "kommt kaum noch Wasser.",
          "morgen",
          {"dora", "wimsel"}},
     }},
    {"seq17",
     {
         {"Das Luftschiff landet in der Savanne. Das Gras ist hoch und gelb, und die Sonne brennt "
          "heiß.",
          "nachmittag",
          {"wimsel", "pips"}},
         {"Eine Giraffe beugt ihren langen Hals zu Wimsel herunter. „Zum Wasserloch geht es dort "
          "entlang“, sagt sie freundlich.",
          "nachmittag",
          {"wimsel"}},
     }},
    {"seq18",
     {
         {"Am Wasserloch steht eine Elefantenfamilie. Aber es ist ganz ausgetrocknet.",
          "nachmittag",
          {"elo", "wimsel"}},
         {"Der kleine Elefant Elo hebt den Rüssel. „Wir graben das Wasser frei“, ruft er. „Alle "
          "zusammen!“",
          "nachmittag",
          {"elo", "wimsel"}},
     }},
    {"seq19",
     {
         {"Das Wasserloch ist wieder voll! Die Tiere kommen zum Trinken, und Wimsel und Pips "
          "spritzen sich gegenseitig nass.",
          "nachmittag",
          {"wimsel", "pips"}},
         {"Am Abend landet ein Nashornvogel bei ihnen. Er zeigt mit seinem großen Schnabel in die "
          "Ferne. Dort liegt ein trockenes Schilf.",
          "abend",
          {"pips", "wimsel"}},
     }},
    {"seq20",
     {
         {"Am Morgen nimmt Wimsel Abschied von Murmis Familie. „Besucht uns bald wieder!“, ruft "
          "Murmi und winkt.",
          "morgen",
          {"murmi", "wimsel"}},
         {"Endlich sind sie wieder im Märchenwald. Doch Liora macht sich Sorgen: „Der Boden ist "
          "zu trocken. Die Schwalben finden keinen Lehm für ihre Nester.“",
          "nachmittag",
          {"liora", "wimsel", "pips"}},
     }},
};

// The lookup goes by exact spelling: a new time of day used in a story line needs an entry here
// under the same lower-case word. Both maps are const, so operator[] does not compile on them;
// find reports an unknown word through end(), while at throws. The factors work per channel and
// none exceeds 1, so a tint can only darken: a mid grey of 0.5 becomes 0.225, 0.26, 0.39 under
// "nacht", which leaves blue strongest, and stays 0.5 under "morgen", whose factors of 1 change
// nothing.
const std::map<std::string_view, engine::Color, std::less<>> TAGESZEIT = {
    {"morgen", {1.0f, 1.0f, 1.0f}},
    {"nachmittag", {1.0f, 0.86f, 0.66f}},
    {"abend", {0.8f, 0.7f, 0.92f}},
    {"nacht", {0.45f, 0.52f, 0.78f}},
};
