import assert from 'node:assert/strict';
import test from 'node:test';
import { LANGUAGE_FILES } from '../languages.mjs';
import { manifest, project } from './project.mjs';

const everywhere = (text, exceptions) => ({
  ...Object.fromEntries(Object.keys(LANGUAGE_FILES).map((code) => [code, text])),
  ...exceptions,
});

test('every kind of source lands at its catalog path and in the index', async () => {
  const content = project({
    'art/deep/er/manifest.mjs': manifest(`'Configs/Shop': a.tile([40, 30], '#f00').slice(1, 2, 3, 4)`),
    'sounds/ui.mjs': `export default {'Audios/tap': 'marimba: c5'};`,
    'languages/a.json': { full: everywhere('Full', { de: 'Voll' }) },
    'languages/b.json': { full: everywhere('Full', { de: 'Komplett' }), left: everywhere('{0} of {1}', { de: '{1}: {0}' }) },
    'tables/Configs/Shop.json': '{ "list": [] }',
    'levels/map7.json': {},
    'settings.json': {},
  });
  assert.deepEqual((await content.bake()).problems, []);

  const index = content.read('index.tsv').toString().trimEnd().split('\n');
  assert.deepEqual(index.filter((line) => !line.includes('/language/')), [
    'Audios/tap.ogg',
    'Configs/Shop.json',
    'Configs/Shop.png\t40\t30\t1\t2\t3\t4',
    'fonts/main.ttf',
    'maps/map7.json',
    'settings.json',
  ]);
  assert.deepEqual([...index.map((line) => line.split('\t')[0]), 'index.tsv'].sort(), content.outputs());
  assert.equal(content.read('Configs/Shop.json').toString(), '{ "list": [] }');
  assert.equal(content.read('Audios/tap.ogg').toString('latin1', 0, 4), 'OggS');
  assert.deepEqual(JSON.parse(content.read('Configs/language/德语.json')), { de: { full: 'Voll', left: '{1}: {0}' } });
});

test('a later bake rewrites only what changed or went missing, and removes what is stale', async () => {
  const content = project({ 'tables/a.txt': 'a', 'tables/b.txt': 'b', 'tables/c.txt': 'c', 'tables/d.txt': 'd' });
  await content.bake();
  content.write('tables/a.txt', 'new');
  content.remove('output/b.txt');
  content.remove('tables/c.txt');

  assert.deepEqual(await content.bake(), { written: 2, problems: [] });
  assert.equal(content.read('a.txt').toString(), 'new');
  assert.deepEqual(content.outputs().filter((file) => file.endsWith('.txt')), ['a.txt', 'b.txt', 'd.txt']);
});

const dot = `a.svg(4, a.circle(2, 2, 2, '#fff'))`;
const MISTAKES = [
  [{ 'art/x/manifest.mjs': manifest(`p: a.layers(8, a.art('red-aple'))`) }, /x\/manifest.*"red-aple"; try red-apple/],
  [
    { 'art/x/manifest.mjs': manifest(`'UI/p': ${dot}`), 'art/y/manifest.mjs': manifest(`'ui/P': ${dot}`) },
    /^art\/y\/manifest.mjs.*already defined by art\/x\/manifest.mjs/,
  ],
  [{ 'art/x/manifest.mjs': manifest(`'a/../../p': ${dot}`) }, /not a catalog path/],
  [{ 'art/x/manifest.mjs': manifest(`p: a.svg(8, '<text>1</text>')`) }, /manifest.mjs:2: .*use text\(\)/],
  [{ 'art/x/manifest.mjs': manifest(`p: a.svg(8, '<g>')`) }, /^art\/x\/manifest.mjs: "p.png"/],
  [{ 'sounds/x.mjs': `export default {s: 'marimba: c5 h5'};` }, /"s": marimba: "h5" is not a note/],
  [{ 'languages/x.json': { k: everywhere('a', { ko: undefined }) } }, /"k" lacks ko/],
  [{ 'languages/x.json': { k: everywhere('{0}', { ru: '{1}' }) } }, /placeholders in ru/],
  [{ 'languages/x.json': { k: everywhere('a') }, 'languages/y.json': { k: everywhere('b') } }, /y.json.*x.json/],
  [{ 'tables/x.json': '{"a": 1,}' }, /^tables\/x.json: /],
  [{ 'output/thesis.txt': 'precious' }, /not baked/],
];
for (const [files, expected] of MISTAKES) {
  test(`a mistake is reported: ${expected.source}`, async () => {
    const { problems } = await project(files).bake();
    assert.equal(problems.length, 1, problems.join('\n'));
    assert.match(problems[0], expected);
  });
}
