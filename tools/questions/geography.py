"""The capitals and continents of the sovereign countries."""

from common import Question, seeded
from countries import EASY_CAPITALS, FRENCH_CAPITALS, UNSURE_CAPITALS

CONTINENTS = {
    "AF": ("Africa", "Afrique"),
    "AS": ("Asia", "Asie"),
    "EU": ("Europe", "Europe"),
    "NA": ("North America", "Amérique du Nord"),
    "SA": ("South America", "Amérique du Sud"),
    "OC": ("Oceania", "Océanie"),
}
# The wrong continents worth offering: never the other America, so that the question holds for those who count one.
NEIGHBOURS = {
    "AF": ["AS", "EU", "SA"],
    "AS": ["EU", "OC", "AF"],
    "EU": ["AS", "AF", "NA"],
    "NA": ["EU", "AF", "OC"],
    "SA": ["AF", "EU", "OC"],
    "OC": ["AS", "AF", "SA"],
}
# On the edge of two continents, or counted with one by some and another by others.
BETWEEN_CONTINENTS = set("AM AZ CY GE KZ RU TR EG TL PA".split())


def french_capital(country):
    return FRENCH_CAPITALS.get(country.capital, country.capital)


def has_clear_capital(country):
    return (country.capital and country.code not in UNSURE_CAPITALS and country.english not in country.capital
            and country.french != french_capital(country))


def capital_difficulty(country):
    if country.code in EASY_CAPITALS:
        return 1
    return 2 if country.renown < 3 or country.continent == "EU" else 3


def is_written(country, written):
    """Whether a written question names the country and its capital, in either direction."""
    return any(country.english in line and country.capital in line for line in written.splitlines())


def capitals(sovereign, written):
    """Those that the written questions do not ask already, with better wrong answers than a list can give."""
    asked = [c for c in sovereign if has_clear_capital(c)]
    questions = []
    for country in asked:
        if is_written(country, written):
            continue
        others = [c for c in asked if c.continent == country.continent and c is not country]
        wrong = seeded("capital " + country.code).sample(others, 2)
        questions.append(Question(
            capital_difficulty(country), f"What is the capital of {country.english_subject()}?",
            [c.capital for c in [country] + wrong],
            f"Quelle est la capitale {country.french_of()} ?", [french_capital(c) for c in [country] + wrong]))
    return questions


def continents(sovereign):
    questions = []
    for country in sovereign:
        if country.code in BETWEEN_CONTINENTS or country.continents or country.continent not in CONTINENTS:
            continue
        wrong = seeded("continent " + country.code).sample(NEIGHBOURS[country.continent], 2)
        codes = [country.continent] + wrong
        verb = "se trouvent" if country.french_article().startswith("les ") else "se trouve"
        questions.append(Question(
            country.renown, f"On which continent is {country.english_subject()}?",
            [CONTINENTS[code][0] for code in codes],
            f"Sur quel continent {verb} {country.french_article()} ?", [CONTINENTS[code][1] for code in codes]))
    return questions


def generate(countries, written_path):
    sovereign = sorted((c for c in countries.values() if c.sovereign), key=lambda c: c.code)
    return capitals(sovereign, written_path.read_text(encoding="utf-8")), continents(sovereign)
