"""The names that scores give to the sound font's presets (bank, program) and to the keys of its drum kits."""

DRUM_BANK = 128

INSTRUMENTS = {
    "piano": (8, 0), "electric-piano": (0, 4), "celesta": (0, 8), "glockenspiel": (0, 9), "music-box": (0, 10),
    "vibraphone": (0, 11), "marimba": (0, 12), "xylophone": (0, 13), "organ": (0, 17),
    "accordion": (0, 21), "harmonica": (0, 22), "nylon-guitar": (0, 24), "steel-guitar": (0, 25),
    "jazz-guitar": (0, 26), "clean-guitar": (0, 27), "ukulele": (8, 24), "upright-bass": (0, 32),
    "electric-bass": (0, 33), "synth-bass": (0, 38), "pizzicato": (0, 45), "harp": (0, 46), "timpani": (0, 47),
    "strings": (0, 48), "slow-strings": (0, 49), "choir": (0, 53), "trumpet": (0, 56), "trombone": (0, 57),
    "tuba": (0, 58), "muted-trumpet": (0, 59), "horns": (0, 60), "brass": (0, 61), "saxophone": (0, 65),
    "oboe": (0, 68), "bassoon": (0, 70), "clarinet": (0, 71), "flute": (0, 73), "whistle": (0, 78), "ocarina": (0, 79),
    "square-lead": (0, 80), "warm-pad": (0, 89), "crystal": (0, 98), "banjo": (0, 105), "kalimba": (0, 108),
    "fiddle": (0, 110), "steel-drum": (0, 114), "wood-block": (0, 115), "temple-block": (1, 115),
    "applause": (0, 126), "drums": (DRUM_BANK, 0), "drum-machine": (DRUM_BANK, 25), "brushes": (DRUM_BANK, 40),
}

DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "pedal": 44, "ride": 51,
    "tambourine": 54, "splash": 55, "cowbell": 56, "bongo": 60, "low-bongo": 61,
    "claves": 75, "block": 76, "low-block": 77, "triangle": 81, "shaker": 82,
    "sleigh": 83, "chimes": 84,
}
