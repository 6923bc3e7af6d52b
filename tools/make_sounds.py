#!/usr/bin/env python3
"""Writes the program's short sound effects (our own tones) into resources/sounds/."""
import math, struct, wave, os

RATE = 22050

def tone(notes, path):
    frames = bytearray()
    for freq, seconds in notes:
        count = int(RATE * seconds)
        for i in range(count):
            envelope = min(1.0, i / 300) * min(1.0, (count - i) / 900)
            value = 0.35 * envelope * (math.sin(2 * math.pi * freq * i / RATE)
                                       + 0.3 * math.sin(4 * math.pi * freq * i / RATE))
            frames += struct.pack('<h', int(max(-1, min(1, value)) * 32767))
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))

here = os.path.join(os.path.dirname(__file__), '..', 'resources', 'sounds')
tone([(523.25, 0.12), (659.25, 0.12), (783.99, 0.22)], os.path.join(here, 'stsnd.wav'))
tone([(783.99, 0.12), (659.25, 0.12), (523.25, 0.26)], os.path.join(here, 'goodby.wav'))
tone([(880.0, 0.08), (1174.66, 0.10)], os.path.join(here, 'moment.wav'))
