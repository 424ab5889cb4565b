"""Countries and territories: their names in English and French, from the ISO lists and their translations, their
capitals and continents, areas, land borders and regions, and what the quiz needs beyond them: short forms that fit an
answer, French articles, sovereignty and capitals' French names."""

import gettext
import json
from pathlib import Path

ISO_CODES = Path("/usr/share/iso-codes/json/iso_3166-1.json")
FRENCH_NAMES = Path("/usr/share/locale/fr/LC_MESSAGES/iso_3166-1.mo")

# Where the ISO name reads like a catalogue entry ("Russie, Fédération de"), is too long for an answer, or is left
# untranslated: the name players know.
NAMES = {
    "AX": ("Åland Islands", "Îles Åland"),
    "BN": ("Brunei", "Brunei"),
    "BQ": ("Caribbean Netherlands", "Pays-Bas caribéens"),
    "BY": ("Belarus", "Biélorussie"),
    "BV": ("Bouvet Island", "Île Bouvet"),
    "CC": ("Cocos Islands", "Îles Cocos"),
    "CD": ("DR Congo", "RD Congo"),
    "CF": ("Central African Republic", "Centrafrique"),
    "CG": ("Republic of the Congo", "République du Congo"),
    "CI": ("Ivory Coast", "Côte d'Ivoire"),
    "CK": ("Cook Islands", "Îles Cook"),
    "CV": ("Cape Verde", "Cap-Vert"),
    "CX": ("Christmas Island", "Île Christmas"),
    "FK": ("Falkland Islands", "Îles Malouines"),
    "FM": ("Micronesia", "Micronésie"),
    "FO": ("Faroe Islands", "Îles Féroé"),
    "GL": ("Greenland", "Groenland"),
    "GQ": ("Equatorial Guinea", "Guinée équatoriale"),
    "GS": ("South Georgia", "Géorgie du Sud"),
    "HM": ("Heard Island", "Île Heard"),
    "IO": ("Chagos Islands", "Archipel des Chagos"),
    "KN": ("Saint Kitts and Nevis", "Saint-Kitts-et-Nevis"),
    "KY": ("Cayman Islands", "Îles Caïmans"),
    "MF": ("Saint Martin", "Saint-Martin"),
    "MO": ("Macao", "Macao"),
    "MP": ("Northern Mariana Islands", "Îles Mariannes du Nord"),
    "PG": ("Papua New Guinea", "Papouasie-N.-Guinée"),
    "PM": ("St Pierre and Miquelon", "Saint-Pierre-et-Miquelon"),
    "PN": ("Pitcairn Islands", "Îles Pitcairn"),
    "PS": ("Palestine", "Palestine"),
    "RE": ("Réunion", "La Réunion"),
    "RU": ("Russia", "Russie"),
    "SB": ("Solomon Islands", "Îles Salomon"),
    "SH": ("Saint Helena", "Sainte-Hélène"),
    "SJ": ("Svalbard", "Svalbard"),
    "SX": ("Sint Maarten", "Sint Maarten"),
    "SY": ("Syria", "Syrie"),
    "TC": ("Turks and Caicos", "Îles Turques-et-Caïques"),
    "TF": ("French Southern Lands", "Terres australes"),
    "TR": ("Turkey", "Turquie"),
    "UM": ("US Outlying Islands", "Îles mineures (É.-U.)"),
    "VA": ("Vatican City", "Vatican"),
    "VC": ("St Vincent & Grenadines", "St-Vincent-et-Grenadines"),
    "VE": ("Venezuela", "Venezuela"),
    "VG": ("British Virgin Islands", "Îles Vierges (R.-U.)"),
    "VI": ("US Virgin Islands", "Îles Vierges (É.-U.)"),
    "VN": ("Vietnam", "Vietnam"),
    "WF": ("Wallis and Futuna", "Wallis-et-Futuna"),
}

# Territories and places whose sovereignty is disputed: the list of countries holds them beside the sovereign states.
NOT_SOVEREIGN = set(
    "AC AI AQ AS AW AX BL BM BQ BV CC CK CW CX EH FK FO GF GG GI GL GP GS GU HK HM IM IO JE KY MF MO MP MQ MS NC NF "
    "NU PF PM PN PR PS RE SH SJ SX TA TC TF TK TW UM VG VI WF XK YT".split()
)

# The English names said with "the".
WITH_THE = set("BS GM NL PH US GB AE MV KM SC MH SB CF DO CD CG".split())

# Where the answer's short form would read oddly in a question.
LONG_NAMES = {
    "CD": ("Democratic Republic of the Congo", "République démocratique du Congo"),
    "CF": ("Central African Republic", "République centrafricaine"),
    "PG": ("Papua New Guinea", "Papouasie-Nouvelle-Guinée"),
    "VC": ("Saint Vincent and the Grenadines", "Saint-Vincent-et-les-Grenadines"),
}

# French articles, where the usual rule (feminine for a final e, l' before a vowel) does not give them.
MASCULINE = set("MX KH MZ ZW BZ SR".split())
FEMININE = set("CD CG KR KP MK GW".split())
PLURAL = set("US NL AE PH KM MV SC BS FJ SB MH PW".split())
NO_ARTICLE = set(
    "CU MT CY SG MC MG MU BH HT IL OM TO WS NR TV KI VU SM LC KN VC AG TT DJ ST BN AD TW".split()
)
# Where the h is aspirated, so that there is no elision.
ASPIRATED = set("HN HU".split())

# Capitals whose French name differs from the English one.
FRENCH_CAPITALS = {
    "Abu Dhabi": "Abou Dabi", "Addis Ababa": "Addis-Abeba", "Algiers": "Alger", "Ashgabat": "Achgabat",
    "Athens": "Athènes", "Baghdad": "Bagdad", "Baku": "Bakou", "Beijing": "Pékin", "Beirut": "Beyrouth",
    "Belgrade": "Belgrade", "Bern": "Berne", "Bishkek": "Bichkek", "Brasília": "Brasilia", "Brussels": "Bruxelles",
    "Bucharest": "Bucarest", "Cairo": "Le Caire", "Chișinău": "Chișinău", "Copenhagen": "Copenhague",
    "Damascus": "Damas", "Dhaka": "Dacca", "Dushanbe": "Douchanbé", "Havana": "La Havane", "Kathmandu": "Katmandou",
    "Khartoum": "Khartoum", "Kyiv": "Kyiv", "Lisbon": "Lisbonne", "London": "Londres", "Mexico City": "Mexico",
    "Mogadishu": "Mogadiscio", "Moscow": "Moscou", "Muscat": "Mascate", "N'Djamena": "N'Djaména",
    "New Delhi": "New Delhi", "Nicosia": "Nicosie", "Port of Spain": "Port-d'Espagne", "Port Louis": "Port-Louis",
    "Port Vila": "Port-Vila", "Rome": "Rome", "Riyadh": "Riyad", "Saint John's": "Saint John's",
    "Sana'a": "Sanaa", "Santo Domingo": "Saint-Domingue", "Seoul": "Séoul", "Singapore": "Singapour",
    "Tashkent": "Tachkent", "Tbilisi": "Tbilissi", "Tehran": "Téhéran", "Thimphu": "Thimphou", "Tirana": "Tirana",
    "Ulan Bator": "Oulan-Bator", "Valletta": "La Valette", "Vienna": "Vienne", "Vilnius": "Vilnius",
    "Warsaw": "Varsovie", "Washington D.C.": "Washington", "Yerevan": "Erevan", "Yaoundé": "Yaoundé",
    "Asunción": "Asuncion", "Bogotá": "Bogota", "Panama City": "Panama", "Kuwait City": "Koweït",
    "Guatemala City": "Guatemala", "Reykjavik": "Reykjavik", "Nuku'alofa": "Nuku'alofa", "Malé": "Malé",
    "St. George's": "Saint-Georges", "Naypyidaw": "Naypyidaw", "Ngerulmud": "Ngerulmud",
    "Bandar Seri Begawan": "Bandar Seri Begawan", "Phnom Penh": "Phnom Penh", "Pyongyang": "Pyongyang",
    "Kuala Lumpur": "Kuala Lumpur", "Jakarta": "Jakarta", "Manila": "Manille", "Hanoi": "Hanoï",
    "Islamabad": "Islamabad", "Kabul": "Kaboul", "Amman": "Amman", "Ankara": "Ankara", "Tunis": "Tunis",
    "Tripoli": "Tripoli", "Rabat": "Rabat", "Nouakchott": "Nouakchott", "South Tarawa": "Tarawa-Sud",
    "Ljubljana": "Ljubljana", "Bratislava": "Bratislava", "Prague": "Prague", "Stockholm": "Stockholm",
    "Sarajevo": "Sarajevo", "Skopje": "Skopje", "Podgorica": "Podgorica", "Zagreb": "Zagreb",
    "City of San Marino": "Saint-Marin", "Andorra la Vella": "Andorre-la-Vieille", "Vatican City": "Vatican",
}

# Capitals left out: shared with another city, disputed, renamed lately, moving by law (Indonesia's), or the country's
# own name.
UNSURE_CAPITALS = set("BO ZA SZ LK IL KZ BI NR ID".split())

# The flags, capitals and countries that nearly everyone knows.
WELL_KNOWN = set(
    "FR IT JP CA US GB BR DE ES CH CN GR AU SE NO PT MX AR IN RU KR TR IE BE NL DK FI PL AT EG NZ JM".split()
)
# Countries that most players have heard of, after those.
KNOWN = set(
    "CZ HU RO BG HR RS SK SI UA IS LU MC TH VN ID PH MY SG PK IR IQ SA AE KE NG MA DZ TN ET CU CO PE CL VE BO UY "
    "PY EC KP LB SY AF NP BD MN KZ GE AM BY LT LV EE MT CY AL MK ME BA MD QA JO SN CM GH CI TZ UG MG ZA IL".split()
)
# Among the well-known, the capitals that a player finds at once.
EASY_CAPITALS = set("FR IT JP GB DE ES GR PT RU IE AT BE NL EG CN US AR KR SE NO DK FI PL CZ HU PE CU TH".split())


# Countries that touch through an overseas territory or an enclave that few players think of (French Guiana,
# Saint Martin, Gibraltar, the bases on Cyprus, Ceuta and Melilla, Hans Island), or through a bridge or a tunnel that
# some would count: never asked as bordering, nor offered as not bordering.
TOUCHING_ELSEWHERE = {
    frozenset(pair.split("-")) for pair in "FR-BR FR-SR FR-NL GB-ES GB-CY ES-MA DK-CA DK-SE GB-FR MY-SG BH-SA".split()
}


class Country:
    def __init__(self, code, english, french):
        self.code = code
        self.english = english
        self.french = french
        self.capital = None
        self.continent = None
        self.continents = []
        self.area = None
        self.borders = set()
        self.subregion = None

    @property
    def sovereign(self):
        return self.code not in NOT_SOVEREIGN

    @property
    def renown(self):
        """1 for a country that everyone knows, 2 for one that most know, 3 for the rest."""
        return 1 if self.code in WELL_KNOWN else 2 if self.code in KNOWN else 3

    def english_subject(self):
        return ("the " if self.code in WITH_THE else "") + LONG_NAMES.get(self.code, (self.english,))[0]

    def french_article(self):
        """The name as the subject of a French sentence: la France, le Pérou, l'Inde, les Philippines, Cuba."""
        name = LONG_NAMES.get(self.code, (None, self.french))[1]
        if self.code in NO_ARTICLE:
            return name
        if self.code in PLURAL:
            return "les " + name.replace("Îles ", "îles ")
        if name[0] in "AEÉIOUÎ" or (name[0] == "H" and self.code not in ASPIRATED):
            return "l'" + name
        feminine = (name.endswith("e") or self.code in FEMININE) and self.code not in MASCULINE
        return ("la " if feminine else "le ") + name

    def french_of(self):
        """The name after "de": de la France, du Pérou, de l'Inde, des Philippines, de Cuba, d'Oman."""
        subject = self.french_article()
        if subject.startswith("le "):
            return "du " + subject[3:]
        if subject.startswith("les "):
            return "des " + subject[4:]
        if subject[0] in "AEÉIOUYH":
            return "d'" + subject
        return "de " + subject


def load(countries_list, world_countries):
    """Every country of the ISO list with both names, joined with its capital and continent from the one list and its
    area, land borders and region from the other."""
    translations = gettext.GNUTranslations(FRENCH_NAMES.open("rb"))
    countries = {}
    for entry in json.loads(ISO_CODES.read_text(encoding="utf-8"))["3166-1"]:
        code = entry["alpha_2"]
        english = entry.get("common_name", entry["name"])
        french = translations.gettext(english)
        french = french[:1].upper() + french[1:]
        english, french = NAMES.get(code, (english, french))
        if not english or not french or "," in english + french or "(" in english and code not in NAMES:
            raise ValueError(f"{code} needs a name in the table: {english} / {french}")
        if max(len(english), len(french)) > 24:
            raise ValueError(f"{code}'s name is too long for an answer: {english} / {french}")
        countries[code] = Country(code, english, french)

    listed = json.loads(Path(countries_list, "countries.min.json").read_text(encoding="utf-8"))
    for code, entry in listed.items():
        if code in countries:
            countries[code].capital = entry.get("capital") or None
            countries[code].continent = entry.get("continent")
            countries[code].continents = entry.get("continents", [])

    facts = json.loads(Path(world_countries, "countries.json").read_text(encoding="utf-8"))
    by_alpha3 = {entry["cca3"]: entry["cca2"] for entry in facts}
    for entry in facts:
        country = countries.get(entry["cca2"])
        if country:
            country.area = entry.get("area")
            country.subregion = entry.get("subregion") or None
            neighbours = {by_alpha3[code] for code in entry.get("borders", []) if code in by_alpha3}
            country.borders = {n for n in neighbours if frozenset((country.code, n)) not in TOUCHING_ELSEWHERE}
    return countries


def touching(one, other):
    """Whether two countries share a land border in any sense that a player might count."""
    return other.code in one.borders or one.code in other.borders or \
        frozenset((one.code, other.code)) in TOUCHING_ELSEWHERE
