"""Writes the generated question files of content/questions from the packages that hold their facts."""

import sys
from pathlib import Path

import arithmetic
import countries
import elements
import flags
import geography
from common import write


def main(countries_list, world_countries, folder):
    folder = Path(folder)
    known = countries.load(countries_list, world_countries)
    write(folder, "flags.txt", "iso-flags-png-320x240 and iso-codes", flags.generate(known), pictures=flags.FLAGS)
    capitals, continents, neighbours = geography.generate(known, folder / "geography.txt")
    write(folder, "geography.capitals.txt", "countries-list, world-countries and iso-codes", capitals)
    write(folder, "geography.continents.txt", "countries-list and iso-codes", continents)
    write(folder, "geography.countries.txt", "world-countries and iso-codes", neighbours)
    write(folder, "science.elements.txt", "bodr", elements.generate(folder / "science.txt"))
    write(folder, "numbers.arithmetic.txt", "its own sums", arithmetic.generate(folder / "numbers.txt"))


if __name__ == "__main__":
    main(*sys.argv[1:])
