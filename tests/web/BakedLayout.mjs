// Where the baked assets put things on a 960 x 540 screen, so the browser test clicks a button's centre
// the way a player would, whatever the layouts and pictures of the current bake are. The same reading
// of the layouts as the C++ tests' (tests/support/BakedLayout.h).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// A PNG's size, from its header.
export function pictureSize(assets, file) {
  const bytes = readFileSync(join(assets, file));
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

function widgetSize(assets, widget) {
  if (widget.size) {
    return { width: widget.size[0], height: widget.size[1] };
  }
  const picture = widget[widget.kind === 'button' ? 'normal' : 'image'];
  return picture ? pictureSize(assets, picture) : { width: 0, height: 0 };
}

function findCentre(assets, widget, tag, parentCorner) {
  const cornerAnchored = ['panel', 'pageView', 'listView'].includes(widget.kind);
  const anchor = widget.anchor ?? (cornerAnchored ? [0, 0] : [0.5, 0.5]);
  const position = widget.position ?? [0, 0];
  const size = widgetSize(assets, widget);
  const corner = {
    x: parentCorner.x + position[0] - anchor[0] * size.width,
    y: parentCorner.y + position[1] - anchor[1] * size.height,
  };
  if (widget.tag === tag) {
    return { x: corner.x + size.width / 2, y: corner.y + size.height / 2 };
  }
  for (const child of widget.children ?? []) {
    const found = findCentre(assets, child, tag, corner);
    if (found) {
      return found;
    }
  }
  return null;
}

// The design-unit centre (origin bottom left) of the widget `tag` of a baked dialog layout.
export function widgetCentre(assets, layout, tag) {
  const root = JSON.parse(readFileSync(join(assets, layout), 'utf8')).root;
  const centre = findCentre(assets, root, tag, { x: 0, y: 0 });
  if (!centre) {
    throw new Error(`${layout} has no widget ${tag}`);
  }
  return centre;
}
