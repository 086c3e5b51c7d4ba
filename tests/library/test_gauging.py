"""vlekit.true_proof, vlekit.gauge and vlekit.blend: the rules' worked
examples (27 CFR Part 30, as docs/gauging.md quotes them, with the hand
computations from the tables' cells in the comments), broadcasting, the
refusals' sentences against the command line's, and the answers against
`vle ... --format json`, key for key."""
import json
import os
import subprocess

import numpy as np
import pytest

import vlekit

BIN = os.environ.get('VLEKIT_BIN_DIR', '')


def vle(*words):
    done = subprocess.run([os.path.join(BIN, 'vle')] + list(words), capture_output=True,
                          text=True, check=False)
    return done.returncode, done.stdout, done.stderr


def test_the_three_figures():
    # 53 gal at 120 proof and 75 degF: Table 7 0.993 (74 degF) and 0.992
    # (76 degF), 0.9925; 53 x 0.9925 = 52.6025 = 52.60; x 1.2 = 63.12 = 63.1.
    by_volume = vlekit.gauge(53, 120, 75)
    assert (by_volume['volume_factor'], by_volume['wine_gallons'], by_volume['proof_gallons']) == \
        (0.9925, 52.60, 63.1)
    # 400 lb at 120 proof: x 0.13147 = 52.588, x 0.15776 = 63.104.
    by_weight = vlekit.gauge(400, 120, unit='lb')
    assert (by_weight['wine_gallons'], by_weight['proof_gallons']) == (52.6, 63.1)
    # 30.64: 81,000 lb at 190 proof: 11,921.58 and 22,650.84.
    big = vlekit.gauge(81000, 190, unit='lb')
    assert (big['wine_gallons'], big['proof_gallons']) == (11921.6, 22650.8)


@pytest.mark.parametrize('pounds, proof, proof_gallons', [
    # 30.63, Table 3 being Table 4 times the pounds: 0.27964 a pound at 190
    # proof, 0.10906 at 86.
    (60000, 190, 16778.4), (300, 190, 83.9), (70, 190, 19.6), (8, 190, 2.2),
    (300, 86, 32.7), (20, 86, 2.2), (1, 86, 0.1), (0.5, 86, 0.1), (321.5, 86, 35.1),
    (1000, 200, 302.6),
])
def test_proof_gallons_by_weight_as_section_30_63_prints_them(pounds, proof, proof_gallons):
    assert vlekit.gauge(pounds, proof, unit='lb')['proof_gallons'] == proof_gallons


def test_section_30_51_and_proofing_down():
    # 48.96 x 88 = 4308.48 gal at 72 degF, 86.8 proof: 0.995, 4286.94, 3721.1.
    tank = vlekit.gauge(4308.48, 86.8, 72)
    assert (tank['wine_gallons'], tank['proof_gallons']) == (4286.94, 3721.1)
    # 30.64: 302.58 / 0.27964 = 1,082.03 lb; 82.03 lb of water.
    reduced = vlekit.gauge(1000, 200, unit='lb', to_proof=190)
    assert (reduced['water_lb'], reduced['reduced_pounds']) == (82.03, 1082.03)
    # Table 6, 191 to 188 proof: (95.5 / 94.0) x 7.36 - 5.59 = 1.887 gal to 100.
    by_volume = vlekit.gauge(100, 191, 60, to_proof=188)
    assert (by_volume['water_gal'], by_volume['wine_gallons'], by_volume['proof_gallons']) == \
        (1.89, 101.6, 191.0)


def test_round_trips_give_the_target_back():
    reduced = vlekit.gauge(1000, 200, unit='lb', to_proof=190)
    back = vlekit.blend((1000, 'lb', 200), (reduced['water_lb'], 'lb', 0))
    assert (back['proof'], back['pounds'], back['proof_gallons']) == \
        (190.0, reduced['reduced_pounds'], reduced['proof_gallons'])
    # by volume: 10 gal at 190 proof to 80, (95 / 40) x 63.42 - 6.18 = 144.44 a
    # hundred gallons; blended back, 80 proof in 23.75 gallons
    down = vlekit.gauge(10, 190, 60, to_proof=80)
    assert (down['water_gal'], down['wine_gallons']) == (14.44, 23.75)
    back = vlekit.blend((10, 'gal', 190), (down['water_gal'], 'gal', 0))
    assert (back['proof'], back['wine_gallons']) == (80.0, 23.75)


def test_true_proof_broadcasts_like_the_point_functions():
    # 30.23: 189.1 + 0.82 x 1.1 - 0.15 x 0.2 = 189.972, 190.0.
    assert vlekit.true_proof(192.85, 72.10, -0.03, 0.05) == 190.0
    # Cells 80/68 76.4, 81/68 77.4, 80/69 76.0: 80.5 at 68 is 76.9, 80 at
    # 68.5 is 76.2, 80.5 at 68.5 is 76.4 + 0.5 - 0.2 = 76.7.
    proofs = vlekit.true_proof([[80.0], [80.5]], [68.0, 68.5])
    assert proofs.shape == (2, 2)
    np.testing.assert_array_equal(proofs, [[76.4, 76.2], [76.9, 76.7]])
    values, status = vlekit.true_proof([193, 20, 250], [75, 30, 60], reasons=True)
    assert values[0] == 189.5 and np.isnan(values[1:]).all()
    assert list(status) == [vlekit.ANSWERED, vlekit.NO_ANSWER, vlekit.OUT_OF_RANGE]
    assert vlekit.true_proof(20, 30, method='formula') == pytest.approx(22.3, abs=0.4)
    assert isinstance(vlekit.true_proof(80, 68), float)


@pytest.mark.parametrize('call, words', [
    (lambda: vlekit.gauge(-5, 120, unit='lb'), ['gauge', '-5lb', '120proof']),
    (lambda: vlekit.gauge(400, 210, unit='lb'), ['gauge', '400lb', '210']),
    (lambda: vlekit.gauge(53, 120, 10), ['gauge', '53gal', '120', '10F']),
    (lambda: vlekit.gauge(53, 20, 30), ['gauge', '53gal', '20', '30']),
    (lambda: vlekit.gauge(53, reading=20, reading_fahrenheit=30),
     ['gauge', '53gal', '--reading', '20', '--reading-temperature', '30']),
    (lambda: vlekit.gauge(100, 191, 60, to_proof=195), ['gauge', '100gal', '191', '60', '--to-proof', '195']),
    (lambda: vlekit.gauge(400, 0.5, unit='lb'), ['gauge', '400lb', '0.5proof']),
    (lambda: vlekit.gauge(53, 118.2, 75, obscuration=2.5), ['gauge', '53gal', '118.2', '75', '--obscuration', '2.5']),
    (lambda: vlekit.blend((100, 'gal', 210), (100, 'gal', 0)), ['blend', '100gal', '210', '100gal', '0']),
    (lambda: vlekit.blend((100, 'gal', 160, -10), (100, 'gal', 0)),
     ['blend', '100gal', '160', '-10F', '100gal', '0']),
    (lambda: vlekit.blend((0, 'gal', 160), (0, 'lb', 0)), ['blend', '0gal', '160', '0lb', '0']),
])
def test_refusals_say_what_the_command_line_says(call, words):
    with pytest.raises(ValueError) as raised:
        call()
    status, out, err = vle(*words)
    assert status == 1 and out == ''
    assert err.startswith('vle: ')
    function = 'vlekit.%s: ' % words[0]
    assert str(raised.value) == function + err[len('vle: '):].rstrip('\n')


@pytest.mark.parametrize('call, words', [
    (lambda: vlekit.gauge(53, 120, 75), ['gauge', '53gal', '120', '75']),
    (lambda: vlekit.gauge(200, 80, 68, unit='L'), ['gauge', '200L', '80', '68']),
    (lambda: vlekit.gauge(100, 80, unit='kg'), ['gauge', '100kg', '80']),
    (lambda: vlekit.gauge(53, 20, 30, method='formula'), ['gauge', '53gal', '20', '30', '--method', 'formula']),
    (lambda: vlekit.gauge(53, reading=122, reading_fahrenheit=75, hydrometer_correction=-0.5),
     ['gauge', '53gal', '--reading', '122', '--reading-temperature', '75', '--hydrometer-correction', '-0.5']),
    (lambda: vlekit.gauge(1000, 200, unit='lb', to_proof=190), ['gauge', '1000lb', '200', '--to-proof', '190']),
    (lambda: vlekit.gauge(100, 191, 60, to_proof=188), ['gauge', '100gal', '191', '60', '--to-proof', '188']),
    (lambda: vlekit.gauge(53, 118.2, 75, obscuration=1.8), ['gauge', '53gal', '118.2', '75', '--obscuration', '1.8']),
    (lambda: vlekit.gauge(53, reading=120, reading_fahrenheit=75, obscuration=1.2),
     ['gauge', '53gal', '--reading', '120', '--reading-temperature', '75', '--obscuration', '1.2']),
    (lambda: vlekit.blend((100, 'gal', 160), (100, 'gal', 0)), ['blend', '100gal', '160', '100gal', '0']),
    (lambda: vlekit.blend((100, 'gal', 160, 75), (100, 'lb', 0)), ['blend', '100gal', '160', '75', '100lb', '0']),
    (lambda: vlekit.blend((100, 'gal', 160, 10), (100, 'gal', 100)), ['blend', '100gal', '160', '10', '100gal', '100']),
])
def test_answers_are_the_command_lines_json(call, words):
    status, out, err = vle(*words, '--format', 'json')
    assert status == 0, err
    expected = json.loads(out)
    answer = call()
    assert list(answer) == list(expected)
    for key, value in expected.items():
        if value is None:
            assert np.isnan(answer[key]), key
        elif isinstance(value, str):
            assert answer[key] == value, key
        else:
            assert answer[key] == pytest.approx(value, abs=5e-7), key


def test_arguments_that_are_not_a_question():
    with pytest.raises(TypeError):
        vlekit.gauge([53, 54], 120, 75)
    with pytest.raises(ValueError, match='unit must be one of'):
        vlekit.gauge(53, 120, 75, unit='bbl')
    with pytest.raises(ValueError, match='method must be one of'):
        vlekit.true_proof(80, 60, method='guess')
    with pytest.raises(ValueError, match='not both'):
        vlekit.gauge(53, 120, 75, reading=122, reading_fahrenheit=75)
    with pytest.raises(ValueError, match='reading_fahrenheit'):
        vlekit.gauge(53, reading=122)
    with pytest.raises(ValueError, match='quantity, unit, proof'):
        vlekit.blend((100, 'gal'), (100, 'gal', 0))
    with pytest.raises(TypeError):
        vlekit.true_proof('80', 60)
