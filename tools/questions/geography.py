"""Questions on the sovereign countries: capitals both ways, continents, neighbours and sizes. The wrong answers come
from near or far, and the difficulty follows: the capitals of neighbours or the continent next door are hard, far-off
ones easy."""

from common import Question, seeded, spread
from countries import EASY_CAPITALS, FRENCH_CAPITALS, UNSURE_CAPITALS, touching

CONTINENTS = {
    "AF": ("Africa", "Afrique"),
    "AS": ("Asia", "Asie"),
    "EU": ("Europe", "Europe"),
    "NA": ("North America", "Amérique du Nord"),
    "SA": ("South America", "Amérique du Sud"),
    "OC": ("Oceania", "Océanie"),
}
# The wrong continents worth offering, those next door first: never the other America, so that the question holds for
# those who count one.
NEAR_CONTINENTS = {
    "AF": (["AS", "EU"], ["SA", "OC"]),
    "AS": (["EU", "OC"], ["SA", "NA"]),
    "EU": (["AS", "AF"], ["SA", "OC"]),
    "NA": (["EU", "AF"], ["AS", "OC"]),
    "SA": (["AF", "EU"], ["AS", "OC"]),
    "OC": (["AS", "SA"], ["EU", "AF"]),
}
# Said as plurals in English: the Seychelles are, but the Netherlands is, and Palau is.
PLURAL_IN_ENGLISH = set("BS PH MV KM SC SB MH".split())
# On the edge of two continents, or counted with one by some and another by others.
BETWEEN_CONTINENTS = set("AM AZ CY GE KZ RU TR EG TL PA".split())

# How many of each kind a theme of about two hundred questions takes, so that none of them makes it a drill.
COUNTS = {"capital": 30, "country of capital": 26, "continent": 32, "neighbour": 32, "largest": 20}
# The largest of three must be clearly so: by this factor at least, whatever one counts as the country's area.
CLEARLY_LARGER = 1.5


def french_capital(country):
    return FRENCH_CAPITALS.get(country.capital, country.capital)


def has_clear_capital(country):
    return (country.capital and country.code not in UNSURE_CAPITALS and country.english not in country.capital
            and country.french != french_capital(country))


def is_written(country, written):
    """Whether a written question names the country and its capital, in either direction."""
    return any(country.english in line and country.capital in line for line in written.splitlines())


def others_from(country, pool, chance):
    """Two other countries of the pool, and whether they are near ones: of the same region when the seed says so and
    there are enough, otherwise of the same continent."""
    near = [c for c in pool if c is not country and c.subregion == country.subregion]
    wide = [c for c in pool if c is not country and c.continent == country.continent]
    if len(near) >= 2 and chance.random() < 0.5:
        return chance.sample(near, 2), True
    return chance.sample(wide, 2), False


def capital_difficulty(country, near):
    """A capital that everyone knows stays easy among its neighbours'; one that most know becomes hard there."""
    base = 1 if country.code in EASY_CAPITALS else 2 if country.renown < 3 or country.continent == "EU" else 3
    return 3 if near and base == 2 and country.renown > 1 else base


def capitals(sovereign, written):
    """Each country is asked one way only, by its name or by its capital: the two ask the same fact."""
    asked = [c for c in sovereign if has_clear_capital(c)]
    by_name, by_capital = [], []
    for country in asked:
        if is_written(country, written):
            continue
        chance = seeded("capital " + country.code)
        wrong, near = others_from(country, asked, chance)
        difficulty = capital_difficulty(country, near)
        if chance.random() < 0.55:
            by_name.append(Question(
                "capital of a country", difficulty, f"What is the capital of {country.english_subject()}?",
                [c.capital for c in [country] + wrong],
                f"Quelle est la capitale {country.french_of()} ?", [french_capital(c) for c in [country] + wrong]))
        else:
            by_capital.append(Question(
                "country of a capital", difficulty, f"Which country's capital is {country.capital}?",
                [c.english for c in [country] + wrong],
                f"{french_capital(country)} est la capitale de quel pays ?", [c.french for c in [country] + wrong]))
    return spread(by_name, COUNTS["capital"], "capital") + spread(by_capital, COUNTS["country of capital"], "country")


def continents(sovereign):
    questions = []
    for country in sovereign:
        if country.code in BETWEEN_CONTINENTS or country.continents or country.continent not in CONTINENTS:
            continue
        near, far = NEAR_CONTINENTS[country.continent]
        close = seeded("continent " + country.code).random() < 0.5
        codes = [country.continent] + (near if close else far)
        # The next continent makes a known country a real question; far ones leave only the unknown ones hard.
        difficulty = country.renown if close else max(1, country.renown - 1)
        be = "are" if country.code in PLURAL_IN_ENGLISH else "is"
        verb = "se trouvent" if country.french_article().startswith("les ") else "se trouve"
        questions.append(Question(
            "continent of a country", difficulty, f"On which continent {be} {country.english_subject()}?",
            [CONTINENTS[code][0] for code in codes],
            f"Sur quel continent {verb} {country.french_article()} ?", [CONTINENTS[code][1] for code in codes]))
    return spread(questions, COUNTS["continent"], "continent")


def neighbours(sovereign):
    """Which of three borders a country: the two others from its own region where possible, so that a look at the map
    is needed."""
    by_code = {c.code: c for c in sovereign}
    questions, asked = [], set()
    for country in sovereign:
        # France borders Switzerland is Switzerland borders France: one of the two only.
        bordering = sorted(n for n in country.borders if n in by_code and frozenset((n, country.code)) not in asked)
        if country.renown == 3 or not bordering:
            continue
        chance = seeded("neighbour " + country.code)
        known = [code for code in bordering if by_code[code].renown < 3]
        right = by_code[chance.choice(known or bordering)]
        candidates = [c for c in sovereign if c is not country and c is not right and not touching(c, country)]
        near = [c for c in candidates if c.subregion == country.subregion and c.renown < 3]
        wide = [c for c in candidates if c.continent == country.continent and c.renown < 3]
        pool, close = (near, True) if len(near) >= 2 else (wide, False)
        if len(pool) < 2:
            continue
        wrong = chance.sample(pool, 2)
        asked.add(frozenset((country.code, right.code)))
        difficulty = min(3, country.renown + (1 if close else 0) + (1 if right.renown == 3 else 0))
        questions.append(Question(
            "neighbour of a country", difficulty, f"Which of these countries borders {country.english_subject()}?",
            [c.english for c in [right] + wrong],
            f"Lequel de ces pays est frontalier {country.french_of()} ?", [c.french for c in [right] + wrong]))
    return spread(questions, COUNTS["neighbour"], "neighbour")


def largest(sovereign, written):
    """The largest of three countries of one continent, clearly larger than the others; the closer the second, the
    harder. Not for a country that a written question already calls the largest of its continent or the world."""
    pool = [c for c in sovereign if c.renown < 3 and c.area and c.continent in CONTINENTS]
    told = [line for line in written.splitlines() if "largest country" in line]
    questions, used = [], set()
    for country in sorted(pool, key=lambda c: c.code):
        if any(f"| {country.english};" in line for line in told):
            continue
        chance = seeded("largest " + country.code)
        smaller = [c for c in pool if c.continent == country.continent and c.area * CLEARLY_LARGER <= country.area
                   and c.code not in used]
        if len(smaller) < 2:
            continue
        wrong = sorted(chance.sample(smaller, 2), key=lambda c: -c.area)
        used.update(c.code for c in wrong)
        ratio = country.area / wrong[0].area
        difficulty = 1 if ratio >= 4 else 2 if ratio >= 2 else 3
        questions.append(Question(
            "largest of three countries", difficulty, "Which of these countries is the largest?",
            [c.english for c in [country] + wrong], "Lequel de ces pays est le plus grand ?",
            [c.french for c in [country] + wrong]))
    return spread(questions, COUNTS["largest"], "largest")


def generate(countries, written_path):
    """The capitals, the continents, and the neighbours and sizes, each for a file of its own."""
    sovereign = sorted((c for c in countries.values() if c.sovereign), key=lambda c: c.code)
    written = written_path.read_text(encoding="utf-8")
    return capitals(sovereign, written), continents(sovereign), neighbours(sovereign) + largest(sovereign, written)
