"""The chemical elements up to fermium: symbols, the atomic numbers of the common ones, and the families."""

import xml.etree.ElementTree as ElementTree
from pathlib import Path

from common import Question, seeded

ELEMENTS = Path("/usr/share/bodr/elements.xml")
NAMESPACE = {"cml": "http://www.xml-cml.org/schema"}
LAST = 100

# The package names the elements in English only.
FRENCH = """Hydrogène Hélium Lithium Béryllium Bore Carbone Azote Oxygène Fluor Néon Sodium Magnésium Aluminium Silicium
Phosphore Soufre Chlore Argon Potassium Calcium Scandium Titane Vanadium Chrome Manganèse Fer Cobalt Nickel Cuivre
Zinc Gallium Germanium Arsenic Sélénium Brome Krypton Rubidium Strontium Yttrium Zirconium Niobium Molybdène
Technétium Ruthénium Rhodium Palladium Argent Cadmium Indium Étain Antimoine Tellure Iode Xénon Césium Baryum
Lanthane Cérium Praséodyme Néodyme Prométhium Samarium Europium Gadolinium Terbium Dysprosium Holmium Erbium Thulium
Ytterbium Lutécium Hafnium Tantale Tungstène Rhénium Osmium Iridium Platine Or Mercure Thallium Plomb Bismuth
Polonium Astate Radon Francium Radium Actinium Thorium Protactinium Uranium Neptunium Plutonium Américium Curium
Berkélium Californium Einsteinium Fermium""".split()

# Symbols that come from another language than the English name, and the ones among them that everyone has met.
FOREIGN_SYMBOLS = set("Na K Fe Cu Ag Sn Sb W Au Hg Pb".split())
FAMOUS = set("H He C N O Na Cl Fe Cu Ag Au Hg Pb U Ca K Mg Al Zn Ne Si S P Pt Ra Rn Pu I Sn Ni".split())
# Beyond the first four rows, the symbols worth asking: the elements that a player meets outside a chemistry class.
MET_OUTSIDE = set("Ag Sn I Xe Cs Ba W Pt Au Hg Pb Ra Rn U Pu".split())
# The common ones, whose atomic numbers are worth asking.
NUMBERED = set("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Fe Cu Zn Ag Sn I Pt Au Hg Pb U".split())

FAMILIES = {
    "Noblegas": ("a noble gas", "un gaz noble"),
    "Halogen": ("a halogen", "un halogène"),
    "Alkali_Earth": ("an alkali metal", "un métal alcalin"),
    "Alkaline_Earth": ("an alkaline earth metal", "un métal alcalino-terreux"),
}
EASY_FAMILY_MEMBERS = set("He Ne Ar Cl F Na K Mg Ca".split())


class Element:
    def __init__(self, atom):
        def value(kind, ref):
            return atom.find(f"cml:{kind}[@dictRef='bo:{ref}']", NAMESPACE)

        self.number = int(value("scalar", "atomicNumber").text)
        self.symbol = value("label", "symbol").get("value")
        self.english = value("label", "name").get("value")
        self.french = FRENCH[self.number - 1]
        self.family = value("scalar", "family").text
        self.period = int(value("scalar", "period").text)

    def french_of(self):
        """de l'or, du fer: every element is masculine in French."""
        name = self.french.lower()
        return ("de l'" if name[0] in "aeéiouyh" else "du ") + name


def load():
    def number(atom):
        return int(atom.find("cml:scalar[@dictRef='bo:atomicNumber']", NAMESPACE).text)

    atoms = ElementTree.parse(ELEMENTS).getroot().findall("cml:atom", NAMESPACE)
    return sorted((Element(atom) for atom in atoms if 1 <= number(atom) <= LAST), key=lambda e: e.number)


def symbol_difficulty(element):
    if element.symbol in FAMOUS:
        return 2 if element.symbol in FOREIGN_SYMBOLS or element.number > 20 else 1
    return 3 if element.symbol in FOREIGN_SYMBOLS or element.number > 36 else 2


def alike(element, elements, key):
    """Other elements that one could take for this one: the same first letter first, then the neighbours."""
    others = [e for e in elements if e is not element]
    same_letter = [e for e in others if key(e)[0] == key(element)[0]]
    near = sorted(others, key=lambda e: abs(e.number - element.number))[:6]
    choices = (same_letter + [e for e in near if e not in same_letter])[:5]
    return seeded(f"{key.__name__} {element.symbol}").sample(choices, 2)


def symbol_question(element, elements):
    """One of the two ways to ask a symbol, never both: they ask the same fact."""
    if seeded("direction " + element.symbol).random() < 0.5:
        wrong = alike(element, elements, lambda e: e.english)
        return Question("symbol of an element", symbol_difficulty(element), f"What is the chemical symbol of {element.english.lower()}?",
                        [e.symbol for e in [element] + wrong],
                        f"Quel est le symbole chimique {element.french_of()} ?")
    wrong = alike(element, elements, lambda e: e.symbol)
    return Question("element of a symbol", symbol_difficulty(element), f"Which element has the symbol {element.symbol}?",
                    [e.english for e in [element] + wrong], f"Quel élément a pour symbole {element.symbol} ?",
                    [e.french for e in [element] + wrong])


def number_question(element):
    z = element.number
    near = [n for n in (z - 2, z - 1, z + 1, z + 2, 2 * z if z <= 10 else z + 10) if n > 0 and n != z]
    wrong = seeded(f"number {element.symbol}").sample(sorted(set(near)), 2)
    difficulty = 1 if z <= 2 else 2 if z <= 10 else 3
    return Question("atomic number", difficulty, f"What is the atomic number of {element.english.lower()}?",
                    [str(n) for n in [z] + wrong], f"Quel est le numéro atomique {element.french_of()} ?")


def family_question(element, elements):
    english, french = FAMILIES[element.family]
    outsiders = [e for e in elements if e.family != element.family and abs(e.number - element.number) <= 3]
    wrong = seeded(f"family {element.symbol}").sample(outsiders, 2)
    difficulty = 2 if element.symbol in EASY_FAMILY_MEMBERS else 3
    return Question("family of an element", difficulty, f"Which of these is {english}?", [e.english for e in [element] + wrong],
                    f"Lequel de ces éléments est {french} ?", [e.french for e in [element] + wrong])


def generate(written_path):
    """Leaves out the symbols and numbers that the written questions already ask."""
    written = written_path.read_text(encoding="utf-8").lower()

    def is_written(*texts):
        return any(text.lower() in written for text in texts)

    elements = load()
    met = [e for e in elements if e.number <= 36 or e.symbol in MET_OUTSIDE]
    questions = [symbol_question(e, met) for e in met
                 if not is_written(f"symbol of {e.english}?", f"the symbol {e.symbol}?")]
    questions += [number_question(e) for e in elements
                  if e.symbol in NUMBERED and not is_written(f"atomic number of {e.english}?")]
    questions += [family_question(e, elements) for e in elements if e.family in FAMILIES and e.number <= 88]
    return questions
