// How many table workers the page starts: each holds a copy of the core (some megabytes),
// so never more than the cores, nor 16.
export const kMostWorkers = 16;

// asked: ?workers= as given (null when not given); cores: navigator.hardwareConcurrency.
// The count, and whether the asked text was refused (not a whole number).
export function workerCount(asked, cores) {
  const most = Math.max(1, Math.min(Number(cores) || 1, kMostWorkers));
  if (asked === null || asked === undefined)
    return { count: most, refused: false };
  if (!/^\s*\d+\s*$/.test(asked))
    return { count: most, refused: true };
  return { count: Math.min(Number(asked), most), refused: false };
}
