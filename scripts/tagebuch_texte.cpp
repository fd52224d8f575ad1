// What the travel diary says: Wimsel's own words about every level and story, her friends and
// treasures, and the texts of the owner, treasures and drawing pages.
#include "scripts/tagebuch_pdf.h"

// Keyed by the same story names as GESCHICHTEN_TAGEBUCH, and seq01 is the single story with an
// entry, so a lookup has to cope with a name that is not found. Because the map is const,
// operator[] does not compile on it: find() gives end() for seq02, while at() would throw. The
// value is a list, so a story can take further numbers without a change of type. std::less<> lets
// a reader search with a std::string or a literal without first building a key.
const std::map<std::string_view, std::vector<int>, std::less<>> TagebuchPdf::ZWEITBILDER = {
    {"seq01", {3}},
};

// Its 19 keys are exactly those of ERLEBT, so a new level needs a line in both tables. The values
// are not unique: five levels share PAGES and level06 to level16 share SEITEN, so a value means
// something only together with its key and cannot be traced back to one level. There is no
// level04; murmis_tunnel stands between level03 and level05 in ERLEBT. The map sorts by key, so a
// loop meets murmis_tunnel last, after level19, whatever the order written here. Like the other
// maps it is built at program start, so static initialisers in other source files must not read
// it.
const std::map<std::string_view, std::string_view, std::less<>> TagebuchPdf::SEITEN_QUELLEN = {
    {"level01", "PAGES"},       {"level02", "PAGES"},  {"level03", "PAGES"},
    {"murmis_tunnel", "PAGES"}, {"level18", "PAGES"},  {"level05", "L5_SEITEN"},
    {"level06", "SEITEN"},      {"level07", "SEITEN"}, {"level08", "SEITEN"},
    {"level09", "SEITEN"},      {"level10", "SEITEN"}, {"level11", "SEITEN"},
    {"level12", "SEITEN"},      {"level13", "SEITEN"}, {"level14", "SEITEN"},
    {"level15", "SEITEN"},      {"level16", "SEITEN"}, {"level17", "SEITEN17"},
    {"level19", "PAGES_HEIM"},
};

// One text per level, told by Wimsel in the first person and looking back. The compiler joins
// neighbouring literals without adding anything, so each piece that continues must end in a space:
// without the one after "Pilzen bin " the page would read "Pilzen binich". A key written twice
// still compiles, and just one of its two texts survives. Some texts depend on other tables:
// level15 speaks of eight treasures, which is the length of SCHAETZE, and level02 tells of the
// walnut shell and the dandelion that FREUNDE credits to two groups of friends. Change such facts
// in both places.
const std::map<std::string_view, std::string_view, std::less<>> TagebuchPdf::ERLEBT = {
    {"level01",
     "Ich bin von unserem Baumhaus hinunter in den Wald geklettert. Auf den großen Pilzen bin "
     "ich hoch in die Luft gehüpft und dann weit über den Bach geschwebt. Die Fee Liora hat "
     "mir Mut gemacht."},
    {"level02",
     "Zuerst wollte ich ganz allein losziehen. Aber schon am ersten Hügel kam ich nicht weiter. "
     "Da habe ich meine Freunde um Hilfe gebeten. Sie haben mir eine Walnussschale, Seile und "
     "eine riesige Pusteblume gebracht. Daraus wurde unser Luftschiff."},
    {"level03",
     "Mit dem Luftschiff sind wir auf einer Bergwiese gelandet. Ich bin über die Felsstufen "
     "nach oben geklettert. Warme Luft hat mich über die tiefe Schlucht getragen. Hinter den "
     "Hügeln lag der Pass."},
    {"murmis_tunnel",
     "Ich bin hinter Murmi durch seine dunklen Tunnel gekrabbelt. Da unten war es ganz schön "
     "finster. Aber immer, wenn ich ihn gerufen habe, ist Murmi gekommen."},
    {"level05",
     "Der Weg zum Pass war steil und steinig. Murmis Pfiff hat mir gezeigt, welche Steine "
     "wackelten. Ich bin über eine schaukelnde Hängebrücke gegangen und durch einen Tunnel in der "
     "Schneewand gekrochen."},
    {"level06",
     "An der Küste bin ich über Felsen und Treibholz gesprungen. Die Schildkröte Karla hatte "
     "eine Plastiktüte im Maul. Ich habe sie ihr ganz vorsichtig herausgezogen. Zum Dank hat "
     "Karla mich auf ihrem Panzer über das Meer getragen."},
    {"level07",
     "Mit Karla bin ich tief ins Meer getaucht. In alten Netzen steckten ein Seepferdchen, ein "
     "kleiner Krake und ein junger Fisch fest. Ich habe alle drei befreit. Danach haben wir den "
     "Müll von der Seegraswiese eingesammelt."},
    {"level08",
     "In der Nacht sind Karlas Kinder aus den Eiern geschlüpft. Doch die hellen Lampen am "
     "Strand haben sie in die falsche Richtung gelockt. Da habe ich eine Lampe nach der anderen "
     "ausgeschaltet. Nun fanden die Kleinen den Weg ins Meer."},
    {"level09",
     "Wir sind mitten in der Wüste gelandet. Ich bin die hohen Dünen hinaufgeklettert und auf "
     "der anderen Seite hinuntergerutscht. Dann hat sich das Dromedar Dora hingekniet und mich "
     "auf ihrem Höcker getragen."},
    {"level10",
     "In der kalten Nacht bin ich in den weichen Sand eingesunken. Das war unheimlich! Aber Fenni "
     "hat mit ihren großen Ohren gelauscht. So hat sie die versteckten Steine gefunden, auf die "
     "ich treten konnte."},
    {"level11",
     "Die Quelle der Oase war fast ausgetrocknet. Alle haben mitgeholfen, damit wieder Wasser kam. "
     "Ich habe die durstigen Palmen gegossen, bis sie wieder grün waren."},
    {"level12",
     "Im hohen Gras habe ich die ersten Federn vom Schwalbenschwarm gefunden. Die Giraffe hat "
     "mich mit ihrem langen Hals in eine Akazie gehoben. Und ein Nashorn hat die stacheligen "
     "Dornen für mich zur Seite geschoben."},
    {"level13",
     "Elos Familie hat am Wasserloch gegraben, bis endlich Wasser kam. Dann hat Elo mit seinem "
     "Rüssel Wasser gespritzt. Da sind Pflanzen gewachsen, so groß, dass ich darauf klettern "
     "konnte."},
    {"level14",
     "Im trockenen Schilf saßen viele müde Schwalben. Elo hat sie mit seinem Rüssel nass "
     "gespritzt, und sie sind wieder aufgewacht. Fenni hat Silli gehört: Sie saß ganz oben auf "
     "dem höchsten Schilfhalm."},
    {"level15",
     "Auf dem Heimweg bin ich unter einem Pusteblumenschirm von Wolke zu Wolke geflogen. Die "
     "Schwalben haben mir unterwegs acht Schätze geschenkt. Jeden einzelnen habe ich gut "
     "festgehalten."},
    {"level16",
     "Über dem Meer kam ein großer Sturm. Der Wind hat mich von einer Sturmwolke zur nächsten "
     "geschubst. "
     "Ich habe tapfer weitergemacht, bis ich im stillen Auge des Sturms war. Dort war es auf "
     "einmal ganz ruhig."},
    {"level17",
     "Nach dem Sturm lagen die Schirmchen von unserem Luftschiff überall verstreut. Ich habe sie "
     "alle wieder eingesammelt. Und Pips hat eine kleine Schwalbe gefunden, die ihre Mama "
     "verloren hatte."},
    {"level18",
     "Oben auf dem Gipfel hat Murmis Familie ein neues Zuhause. Seine drei Kinder hatten sich "
     "vor mir versteckt. Ich habe sie alle gefunden, und dann haben wir zusammen gelacht."},
    {"level19",
     "Zu Hause im Märchenwald habe ich drei Klumpen Lehm geknetet und in eine Mulde gedrückt. "
     "Dann kam der Regen und hat die Pfütze mit Wasser gefüllt. Da bin ich mitten "
     "hineingesprungen. Platsch!"},
};

// Each story is a list of paragraphs in reading order, from two (seq12) to six (seq01). The comma
// after a literal starts a new paragraph; if it is lost, the two literals merge into one without a
// compile error. The numbers are not the order of the journey: Murmi introduces himself in seq12
// but already travels along in seq03, and seq09 is the ending although seq10 and seq20 happen
// before it. A loop over the map therefore tells the tale out of order. Speech uses „ and “, which
// need no escaping, unlike the plain double quote. After its first paragraph seq09 changes to the
// present tense.
const std::map<std::string_view, std::vector<std::string_view>, std::less<>>
    TagebuchPdf::GESCHICHTEN_TAGEBUCH = {
        {"seq01",
         {"Es war Frühling im Märchenwald. Die Blumen blühten, und die Vögel kamen aus dem "
          "warmen Süden zurück.",
          "Nur Pips saß ganz allein am alten Schwalbennest. Er wartete auf seine Freundin Silli.",
          "Pips wartete und wartete, aber Silli kam nicht. „Hat sie mich vergessen?“, piepste "
          "er traurig.",
          "Ich habe mich zu ihm gesetzt und ihm sanft über die Federn gestrichen. „Silli "
          "vergisst dich bestimmt nicht“, habe ich gesagt.",
          "Am Abend kam die Fee Liora vorbei. Sie hat erzählt, dass die Schwalben im Winter weit "
          "in den Süden fliegen. Vielleicht war Silli noch dort.",
          "In der Nacht habe ich lange zu den Sternen geschaut. Dann wusste ich es: „Wir fliegen "
          "in den Süden, Pips. Wir suchen Silli!“"}},
        {"seq02",
         {"Endlich war unser Luftschiff fertig: eine Nussschale unter einer riesigen "
          "Pusteblume. Liora hat uns sehr gelobt.",
          "Ich bin in die Nussschale geklettert. Ein warmer Wind kam, und wir sind langsam nach "
          "oben geschwebt.",
          "Pips saß noch auf dem Nest. Die Reise war so weit, und er hatte ein bisschen Angst.",
          "Doch dann hat Pips die Flügel ausgebreitet und ist uns hinterhergeflogen. „Wimsel, "
          "warte auf mich!“, hat er gerufen."}},
        {"seq03",
         {"Oben auf dem Pass lag tiefer Schnee. Dort habe ich eine kleine Feder gefunden. Murmi "
          "wusste sofort: Die ist von einer Schwalbe!",
          "Pips hat die Feder ganz fest gehalten. „Silli war hier“, hat er geflüstert. „Ich kann "
          "es spüren.“",
          "Am Nachmittag hat uns das Luftschiff abgeholt, und Murmi ist mitgekommen. Nun ging "
          "die Reise weiter bis ans Meer."}},
        {"seq04",
         {"Die kleinen Schildkröten sind über den Sand gekrabbelt, eine nach der anderen. Alle "
          "kamen sicher ins Meer, und Karla war so froh!",
          "Da ist eine Schwalbe neben Pips und mir im Sand gelandet. Sie war ganz müde von ihrem "
          "langen Flug.",
          "Sie hat uns erzählt, dass ihr Schwarm im Süden festsitzt. Dort war alles trocken, und "
          "es gab kein Wasser mehr.",
          "Am Morgen ist die Schwalbe mit uns weitergeflogen. „Ich zeige euch den Weg“, hat sie "
          "gesagt."}},
        {"seq05",
         {"Alle haben mitgeholfen, und endlich sprudelte die Quelle wieder! Die Oase wurde grün, "
          "und die Palmen streckten sich zur Sonne.",
          "Am Abend saßen wir gemütlich am Lagerfeuer. Dora hat zufrieden gekaut, und die "
          "Schwalbe hat ihre Federn gewärmt.",
          "Dann hat die Schwalbe nach Süden gezeigt. Dort hinten lag die Savanne, und dort "
          "wartete ihr Schwarm."}},
        {"seq06",
         {"Ganz oben im Schilf saß eine kleine Schwalbe. „Silli!“, hat Pips gerufen und ist zu "
          "ihr geflogen, so schnell er konnte.",
          "Am Abend zogen dicke Wolken auf, und dann hat es endlich geregnet. Elo hat vor Freude "
          "trompetet.",
          "Der Regen hat das trockene Schilf wieder grün gemacht. Die müden Schwalben haben "
          "getrunken und sind munter geworden.",
          "Am Morgen ist der ganze Schwalbenschwarm in den Himmel gestiegen. Silli und Pips "
          "flogen ganz vorne.",
          "Am Abend haben wir ein großes Fest am Wasser gefeiert. Wir haben gelacht, gesungen "
          "und getanzt, bis die Sterne kamen."}},
        {"seq07",
         {"Mit dem Luftschiff sind wir über das Meer nach Hause geflogen. An Bord lagen meine "
          "Schätze von der langen Reise.",
          "Da zogen dunkle Wolken auf. „Oh nein, gleich kommt ein Sturm!“, hat Pips gerufen.",
          "Die müden Schwalben sind auf dem Luftschiff gelandet, um sich auszuruhen. Doch das "
          "Schiff wurde immer schwerer und sank tiefer und tiefer."}},
        {"seq08",
         {"Der Sturm hat geheult, und das Luftschiff sank immer weiter. „Wir sind zu schwer!“, "
          "hat Silli gerufen.",
          "Da habe ich meine Schätze ins Meer fallen lassen, einen nach dem anderen. Nur mein "
          "Reisetagebuch habe ich festgehalten.",
          "Pips ist mutig vorausgeflogen und hat den Schwarm durch den Sturm geführt. „Bleibt "
          "dicht bei mir!“, hat er gerufen.",
          "Am Morgen hat der Sturm endlich aufgehört. Vor uns stand ein Leuchtturm, und die "
          "Sonne kam hervor."}},
        {"seq09",
         {"Mit Lehm aus meiner Pfütze haben die Schwalben ein neues Nest gebaut. Pips, Liora und "
          "ich haben zugeschaut und gestaunt.",
          "Jetzt ist Sommer, und im Nest piepsen vier kleine Schwalben. Silli ist sehr stolz, "
          "und Pips passt gut auf die Kleinen auf.",
          "Heute Abend lese ich in meinem Reisetagebuch. Ich denke an all die Freunde von "
          "unserer großen Reise.",
          "„Weißt du noch, wie winzig Karlas Kinder waren?“, fragt Pips. Ich lache: „Und du "
          "warst auch mal so klein!“",
          "Und du? Vielleicht machst du im Garten auch eine kleine Lehmpfütze. Dann finden die "
          "Schwalben Lehm für ihre Nester!"}},
        {"seq10",
         {"Pips hat die kleine verlorene Schwalbe zu ihrer Mama gebracht. Die beiden haben sich "
          "ganz fest aneinandergekuschelt.",
          "Karla hat mir geholfen, das Luftschiff zu flicken. Bald war es wieder ganz heil.",
          "Dann sind wir alle nach Norden geflogen, zu Murmis Bergen. Murmi hat sich so auf sein "
          "Zuhause gefreut."}},
        {"seq11",
         {"Murmi war endlich wieder zu Hause bei seiner Familie. Seine Kinder haben sich an ihn "
          "gekuschelt und vor Freude gequiekt.",
          "In der Nacht lagen Murmi und ich im weichen Heu. Wir haben die Sterne gezählt: eins, "
          "zwei, drei … bis uns die Augen zufielen."}},
        {"seq12",
         {"Auf der Bergwiese hat es laut gepfiffen. Ein Murmeltier hat aus seinem Loch geschaut "
          "und gerufen: „Hallo, ich bin Murmi!“",
          "„Über diese steilen Hügel kommt ihr nicht“, hat Murmi gesagt. „Aber ich kenne einen "
          "Weg unten durch die Erde.“"}},
        {"seq13",
         {"Die Meeresschildkröte Karla hat mir die Seegraswiese unter Wasser gezeigt. Dort "
          "hingen alte Netze, und überall lag Müll.",
          "Der Nebelkobold hat eine Luftblase um mich herum gepustet. Darin konnte ich atmen und "
          "tauchen. „Sei vorsichtig!“, hat Pips gerufen."}},
        {"seq14",
         {"Am Abend hat Karla uns an den Strand gebracht. Tief im warmen Sand lag ihr Nest mit "
          "vielen Eiern.",
          "„Heute Nacht schlüpfen meine Kinder“, hat Karla leise gesagt. „Dann müssen sie ganz "
          "allein den Weg ins Meer finden.“"}},
        {"seq15",
         {"Bei Sonnenuntergang bin ich auf dem Dromedar Dora über die Dünen geritten. Der Sand "
          "hat rot und golden geleuchtet.",
          "Die Nacht in der Wüste war kalt. Da hat ein Wüstenfuchs mit riesigen Ohren aus einem "
          "Loch im Sand geschaut. Das war Fenni."}},
        {"seq16",
         {"Im ersten Morgenlicht ist Fenni vorausgelaufen. „Kommt mit, ich bringe euch zur "
          "Oase!“, hat sie gerufen.",
          "Aber die Oase trocknete aus. Die Palmen ließen ihre Blätter hängen, und aus der "
          "Quelle kam kaum noch Wasser."}},
        {"seq17",
         {"Unser Luftschiff ist in der Savanne gelandet. Das Gras war hoch und gelb, und die "
          "Sonne brannte heiß.",
          "Eine Giraffe hat ihren langen Hals zu mir heruntergebeugt. „Zum Wasserloch geht es "
          "dort entlang“, hat sie freundlich gesagt."}},
        {"seq18",
         {"Am Wasserloch stand eine Elefantenfamilie. Aber das Wasserloch war ganz "
          "ausgetrocknet.",
          "Der kleine Elefant Elo hat den Rüssel gehoben. „Wir graben das Wasser frei“, hat er "
          "gerufen. „Alle zusammen!“"}},
        {"seq19",
         {"Das Wasserloch war wieder voll! Die Tiere kamen zum Trinken, und Pips und ich haben "
          "uns gegenseitig nass gespritzt.",
          "Am Abend ist ein Nashornvogel bei uns gelandet. Mit seinem großen Schnabel hat er in "
          "die Ferne gezeigt. Dort lag ein trockenes Schilf."}},
        {"seq20",
         {"Am Morgen habe ich mich von Murmis Familie verabschiedet. „Besucht uns bald wieder!“, "
          "hat Murmi gerufen und gewinkt.",
          "Endlich waren wir wieder im Märchenwald. Doch Liora machte sich Sorgen: Der Boden war "
          "zu trocken. Die Schwalben fanden keinen Lehm für ihre Nester."}},
};

// Each entry holds a picture path, the name as it is to be read and one sentence. Names carry
// their article where they need one, as in "Die Giraffe", so nothing should be put in front of
// them. The array keeps this order, and two entries rely on it: Silli is explained through Pips,
// who comes just before her, and "Und ich!" only works as the last line. The paths are complete
// and not all from one folder, since the giraffe's picture lies under assets/heimflug. The length
// is part of the type: a thirteenth friend needs the 12 raised here and in the declaration,
// otherwise it does not compile.
const std::array<TagebuchFreund, 12> TagebuchPdf::FREUNDE = {{
    {"assets/portraets/pips.png", "Pips", "Mein bester Freund. Klein, aber mutig."},
    {"assets/portraets/schwalbe.png", "Silli", "Pips' Freundin. Für sie sind wir losgeflogen."},
    {"assets/portraets/murmi.png", "Murmi", "Gräbt schneller als jeder Bagger."},
    {"assets/portraets/karla.png", "Karla", "Auf ihrem Panzer ging es übers Meer."},
    {"assets/portraets/dora.png", "Dora", "Hat den bequemsten Höcker der Welt."},
    {"assets/portraets/fenni.png", "Fenni", "Hört alles, sogar unter dem Sand."},
    {"assets/heimflug/winken_giraffe.png", "Die Giraffe", "Sieht von ganz oben, wo es langgeht."},
    {"assets/portraets/elo.png", "Elo", "Hat immer einen Rüssel voll Wasser dabei."},
    {"assets/portraets/nebelkobold.png", "Der Nebelkobold", "Pustet Luftblasen und macht Regen."},
    {"assets/portraets/wuschelchen.png", "Die Wuschelchen", "Von ihnen ist die Walnussschale."},
    {"assets/portraets/windwichtel.png", "Die Windwichtel", "Von ihnen ist unsere Pusteblume."},
    {"assets/portraets/wimsel.png", "Und ich!", "Wimsel, Eichhörnchen und Reisende."},
}};

// The first field is a bare name without folder or ending, unlike the full paths in FREUNDE, and
// is spelled in plain letters: "edelweiss" beside the title "Das Edelweiß". Title and origin are
// free text, so they can be reworded without touching that name. The order is not that of the
// journey, as the date and the sand rose from the desert stand after the water lily and the reed
// from the savanna. The origins have to agree with the stories: the feather lies in the snow of
// the pass in seq03, and the eggshell belongs to the hatching in level08.
const std::array<TagebuchSchatz, 8> TagebuchPdf::SCHAETZE = {{
    {"feder", "Die erste Feder", "Lag oben am Pass im Schnee."},
    {"edelweiss", "Das Edelweiß", "Aus den Bergen bei Murmi."},
    {"muschel", "Karlas Muschel", "Vom Strand an der Felsenküste."},
    {"eischale", "Die Eischale", "Von Karlas Kleinen, als sie geschlüpft sind."},
    {"seerose", "Elos Seerose", "Aus Elos Wasserloch."},
    {"schilf", "Der Schilfhalm", "Von der Giraffe. Genau einer!"},
    {"dattel", "Doras Dattel", "Die süßeste von der ganzen Oase."},
    {"sandrose", "Fennis Sandrose", "Aus Sand gewachsen, mitten in der Wüste."},
}};

// Spoken by Pips and Wimsel together, not by Wimsel alone like the level texts. The view points
// into a literal, which lives as long as the program, so it can be kept or passed on without
// copying. Unlike the maps above, it is a constant filled in before any code runs, so it can be
// read even during program start.
const std::string_view TagebuchPdf::BESITZERIN_BITTE =
    "Bitte bring dieses Tagebuch zurück ins Baumhaus im Märchenwald. Danke sagen Pips und "
    "Wimsel!";

// Sums up seq08, where Wimsel drops her treasures one after another and keeps only the diary; that
// is why the diary can still show them. The text promises that all of them are drawn here, so
// whatever appears beneath it should go through the whole of SCHAETZE. If the reason for the loss
// changes in seq07 or seq08, this sentence has to follow.
const std::string_view TagebuchPdf::SCHAETZE_EINLEITUNG =
    "Im Sturm habe ich meine Schätze losgelassen, damit das Luftschiff die müden Schwalben "
    "tragen konnte. Damit ich keinen vergesse, habe ich sie alle hier hineingemalt.";

// Here the diary turns to the child who holds it and says "du", as the last paragraph of seq09
// does. It asks for a picture and for some writing, so a page that carries this text needs free
// room for both.
const std::string_view TagebuchPdf::MALSEITE_EINLEITUNG =
    "Wohin möchtest du einmal reisen? Und wer soll mitkommen? Mal hier ein Bild von deiner "
    "Reise, und schreib etwas dazu!";
